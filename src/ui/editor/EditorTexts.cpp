#include "EditorTexts.h"

#include "platform/desktop/HelpViewer.h"

#include <array>

namespace quillaby {

namespace {

constexpr std::array<const char *, 5> newEntityTexts{
    "   Insert data for new text mode.", "   Insert data for new text field.",
    "   Insert data for new pictur.", // sic: the program has always said so
    "   Insert data for new shape.", "   Insert data for new pan control."};

constexpr std::array<const char *, 5> deleteNames{"text mode", "text field", "picture", "shape", "pan"};

} // namespace

QString newEntityStatusText(EntityKind kind)
{
    return QString::fromLatin1(newEntityTexts[static_cast<std::size_t>(kindIndex(kind))]);
}

QString editingStatusText()
{
    return QStringLiteral("   Modifications are ongoing...");
}

QString cancelledStatusText()
{
    return QStringLiteral("   Modifications are cancelled.");
}

QString storedStatusText()
{
    return QStringLiteral("   Modifications are stored.");
}

QString deleteQuestion(EntityKind kind)
{
    return QStringLiteral("Do you really want to delete this ") +
           QLatin1StringView(deleteNames[static_cast<std::size_t>(kindIndex(kind))]) +
           QStringLiteral(" from the model ?");
}

QString textModeInUseMessage()
{
    return QStringLiteral(
        "This text mode cannot be deleted because it is currently in use by at least one text field.");
}

QString unhiddenMessage()
{
    return QStringLiteral("All text fields, pictures, and shapes are now set to 'unhide'.");
}

QString nothingHiddenMessage()
{
    return QStringLiteral("All text fields, pictures, and shapes are already 'unhide'.");
}

int helpTopic(EntityKind kind)
{
    constexpr std::array topics{helpTopics::textModes, helpTopics::textFields, helpTopics::pictures,
                                helpTopics::shapes, helpTopics::panControls};
    return topics[static_cast<std::size_t>(kindIndex(kind))];
}

} // namespace quillaby
