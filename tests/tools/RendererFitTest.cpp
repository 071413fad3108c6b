#include "RendererFixture.h"

#include <QJsonArray>
#include <cmath>
#include <gtest/gtest.h>

using namespace quillaby::testing;

namespace {

QJsonObject deliveryOf(const QJsonObject &info)
{
    return info.value(QStringLiteral("delivery")).toObject();
}

// The demo made to last the target at a delivery: the frames it reaches there, to the
// frame, told on stderr; every speed smooth.
TEST_F(RendererTest, FitDurationAtTheDeliveryBeforeTheOutputs)
{
    const struct
    {
        const char *seconds;
        QStringList options;
        int frames;
        const char *by;
    } cases[] = {
        {"60", {QStringLiteral("--size"), QStringLiteral("1920x1080")}, 1500, "gaps"},
        {"30", {QStringLiteral("--size=1920x1080")}, 750, "hold"},
        {"1:30", {QStringLiteral("--size=1280x720"), QStringLiteral("--rate=29.97")}, 2697, "gaps"},
        {"60", {}, 1500, "gaps"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds + (QStringLiteral(" ") + c.options.join(u' ') + u' ' + c.by).toStdString());
        const QString saved = pathOf(QStringLiteral("fitted.qby"));
        QStringList arguments{QStringLiteral("--fit-duration"), QLatin1String(c.seconds),
                              QStringLiteral("--fit-by"),       QLatin1String(c.by),
                              QStringLiteral("--save"),         saved};
        const RunResult result = run(arguments + c.options + QStringList{demo});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        ASSERT_EQ(result.messages().size(), 1);
        EXPECT_TRUE(result.messages().first().startsWith(
            QStringLiteral("information: The roll lasts %1 s (%2 frames)")
                .arg(c.frames / (c.options.contains(QStringLiteral("--rate=29.97")) ? 29.97 : 25.0), 0, 'f',
                     2)
                .arg(c.frames)))
            << result.messages().first().toStdString();

        // The saved project rolls as long at that delivery, every speed smooth.
        const QJsonObject fitted = info(saved, c.options);
        EXPECT_EQ(deliveryOf(fitted).value(QStringLiteral("positionCount")).toInt(), c.frames);
        for (const QJsonValue &pan : fitted.value(QStringLiteral("panSpeeds")).toArray())
            EXPECT_TRUE(pan.toObject().value(QStringLiteral("smooth")).toBool())
                << pan.toObject().value(QStringLiteral("v")).toInt();
    }
}

TEST_F(RendererTest, AFitThatCannotBeDoneEndsTheRunAndWritesNothing)
{
    const QString saved = pathOf(QStringLiteral("fitted.qby"));
    const RunResult result =
        run({QStringLiteral("--fit-duration"), QStringLiteral("7.5"), QStringLiteral("--save"), saved, demo});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.messages(),
              QStringList{QStringLiteral("error: The pauses alone last 8.00 s: the roll cannot be "
                                         "made as short as 7.50 s.")});
    EXPECT_FALSE(QFileInfo::exists(saved));

    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--fit-exact"), demo},
          QStringList{QStringLiteral("--fit-by=hold"), demo},
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("60"),
                      QStringLiteral("--fit-by=sideways"), demo},
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("60"), QStringLiteral("--fit-by=hold"),
                      QStringLiteral("--fit-exact"), demo},
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("0"), demo},
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("1:75"), demo}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(run(arguments).exitCode, 2);
    }
}

} // namespace
