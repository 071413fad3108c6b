#include "output/AviCommandTexts.h"
#include "QtPrinters.h"
#include "model/ReplaceFileQuestion.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

TEST(AviCommandTexts, TheReplaceQuestionNamesTheFile)
{
    const Question question = replaceFileQuestion(QStringLiteral("/films/roll.AVI"));
    EXPECT_EQ(question.text, QStringLiteral("/films/roll.AVI already exist.\nDo you want to replace it?"));
    EXPECT_EQ(question.title, QStringLiteral("VANTREL  Save Setup As"));
    EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, MessageIcon::NoIcon);
}

TEST(AviCommandTexts, TheProgressWindowShowsTheNameWithoutItsFolder)
{
    EXPECT_EQ(aviProgressFileName(QStringLiteral("/films/credits/roll.AVI")), QStringLiteral("roll.AVI"));
    EXPECT_EQ(aviProgressFileName(QStringLiteral("C:\\films\\roll.avi")), QStringLiteral("roll.avi"));
    EXPECT_EQ(aviProgressFileName(QStringLiteral("roll.avi")), QStringLiteral("roll.avi"));
}

} // namespace
