#include "RendererFixture.h"

#include <QJsonArray>
#include <cmath>
#include <gtest/gtest.h>

using namespace quillaby::testing;

namespace {

TEST_F(RendererTest, FitDurationBeforeTheOutputs)
{
    const QString saved = pathOf(QStringLiteral("fitted.qby"));
    const RunResult result = run({QStringLiteral("--fit-duration"), QStringLiteral("1:00"),
                                  QStringLiteral("--fit-exact"), QStringLiteral("--save"), saved, demo});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    ASSERT_EQ(result.messages().size(), 1);
    EXPECT_TRUE(result.messages().first().startsWith(QStringLiteral("information: The roll lasts 60.0")))
        << result.messages().first().toStdString();
    const double seconds = info(saved).value(QStringLiteral("durationSeconds")).toDouble();
    EXPECT_LE(std::abs(seconds - 60), 1 / 25.0 + 1e-9) << seconds;

    // Whole rows per frame: the roll lasts what the message says, every speed smooth.
    const QJsonObject judderFree = info(demo, {QStringLiteral("--fit-duration"), QStringLiteral("30")});
    const QJsonArray speeds = judderFree.value(QStringLiteral("panSpeeds")).toArray();
    ASSERT_EQ(speeds.size(), 3);
    for (const QJsonValue &pan : speeds)
        EXPECT_TRUE(pan.toObject().value(QStringLiteral("smooth")).toBool());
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
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("0"), demo},
          QStringList{QStringLiteral("--fit-duration"), QStringLiteral("1:75"), demo}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(run(arguments).exitCode, 2);
    }
}

} // namespace
