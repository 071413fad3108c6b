/*
 * Drives the real editor inside the main window as a user would. startEditor gives the window a
 * factory that builds an Editor and keeps a raw pointer to it, so every helper that reads m_editor
 * needs startEditor to have run first. The other helpers find controls by object name, most of
 * them suffixed with the tab's kind index, and type, press or pick rows on them. The add helpers
 * chain showTab, New, typing and Apply, then read the current slot back from the editor. A failed
 * ASSERT in a void helper returns from that helper only, not from the calling test.
 */
#include "EditorFixture.h"

#include <QTabWidget>

namespace quillaby::testing {

Editor &EditorTest::startEditor()
{
    // m_editor is set inside the factory, so the return below is valid only once startWith has
    // called it.
    startWith([this](EditorHost &host, QWidget *parent) {
        auto real = std::make_unique<Editor>(host, parent);
        // The raw pointer is taken before ownership moves into the returned pointer, and it stays
        // valid only while that owner keeps the editor.
        m_editor = real.get();
        return std::unique_ptr<EditorPanel>(std::move(real));
    });
    return *m_editor;
}

EntityList *EditorTest::list(EntityKind kind) const
{
    // Lists are found by "List1_" plus the kind's index; for example, index 3 gives "List1_3".
    return control<EntityList>(QStringLiteral("List1_%1").arg(kindIndex(kind)));
}

void EditorTest::type(const QString &name, const QString &text) const
{
    QLineEdit *target = box(name);
    ASSERT_NE(target, nullptr);
    // A disabled or read-only box fails the test here, so a helper never types where a user could
    // not.
    ASSERT_TRUE(target->isEnabled() && !target->isReadOnly()) << name.toStdString() << " takes no typing";
    target->setText(text);
}

void EditorTest::type(std::initializer_list<std::pair<const char *, QString>> boxes) const
{
    // Boxes are typed in the order given, so a later pair for the same name wins.
    for (const auto &[name, text] : boxes)
        type(QString::fromLatin1(name), text);
}

void EditorTest::press(const QString &name) const
{
    QPushButton *target = button(name);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->isEnabled()) << name.toStdString() << " is disabled";
    target->click();
}

void EditorTest::press(const char *command, EntityKind kind) const
{
    // For example, "cmdApply" with a kind whose index is 3 presses "cmdApply_3".
    press(QStringLiteral("%1_%2").arg(QLatin1StringView(command)).arg(kindIndex(kind)));
}

void EditorTest::pickRow(EntityKind kind, int position) const
{
    EntityList *rowsList = list(kind);
    ASSERT_TRUE(rowsList->isEnabled()) << "the list is disabled";
    // Only the upper bound is checked against the list's count.
    ASSERT_LT(position, rowsList->count());
    rowsList->setCurrentRow(position);
}

void EditorTest::showTab(EntityKind kind) const
{
    m_editor->tabs()->setCurrentIndex(kindIndex(kind));
}

bool EditorTest::editing(EntityKind kind) const
{
    // Edit state is read from the Cancel button alone, which is enabled while the tab edits.
    return button(QStringLiteral("cmdCancel_%1").arg(kindIndex(kind)))->isEnabled();
}

QStringList EditorTest::rows(EntityKind kind) const
{
    QStringList texts;
    EntityList *rowsList = list(kind);
    for (int position = 0; position < rowsList->count(); ++position)
        texts << rowsList->item(position)->text();
    return texts;
}

QStringList EditorTest::keyboardOrder(EntityKind kind) const
{
    // The walk starts at the list and follows the focus chain until it returns to the list. It
    // keeps widgets on the tab's page that take Tab focus and are visible relative to the page, so
    // the list itself comes first when it qualifies.
    QWidget *page = m_editor->tab(kind).page();
    QWidget *first = list(kind);
    QStringList order;
    QWidget *widget = first;
    do {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(page))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

std::vector<QString> EditorTest::takeMessages()
{
    // The texts are copied before clearing, so the next call sees only messages shown after this
    // one.
    std::vector<QString> texts = prompter.texts();
    prompter.clear();
    return texts;
}

int EditorTest::addTextMode(const QString &id, std::initializer_list<std::pair<const char *, QString>> boxes)
{
    showTab(EntityKind::TextMode);
    press("cmdNew", EntityKind::TextMode);
    // The identifier is typed before the extra boxes, so a "txtIdentifier" entry in boxes replaces
    // it.
    type(QStringLiteral("txtIdentifier"), id);
    type(boxes);
    press("cmdApply", EntityKind::TextMode);
    // If Apply was refused, this is whatever slot the tab holds at that moment.
    return current(EntityKind::TextMode);
}

int EditorTest::addTextField(const QString &v, const QString &textModeId, const QString &text)
{
    showTab(EntityKind::TextField);
    press("cmdNew", EntityKind::TextField);
    QComboBox *modes = choice(QStringLiteral("cbxTextmodes"));
    // findText gives -1 for an unknown id, which leaves the choice showing no entry.
    modes->setCurrentIndex(modes->findText(textModeId));
    type({{"txtV1", v}, {"txtText", text}});
    press("cmdApply", EntityKind::TextField);
    return current(EntityKind::TextField);
}

int EditorTest::addShape(const QString &v, std::initializer_list<std::pair<const char *, QString>> boxes)
{
    showTab(EntityKind::Shape);
    press("cmdNew", EntityKind::Shape);
    // These defaults are typed first, so any of them can be replaced by the caller's boxes.
    type({{"txtV3", v},
          {"txtH3", QStringLiteral("10")},
          {"txtWidth3", QStringLiteral("100")},
          {"txtHeight3", QStringLiteral("20")}});
    type(boxes);
    press("cmdApply", EntityKind::Shape);
    return current(EntityKind::Shape);
}

int EditorTest::addPanControl(const QString &v, std::initializer_list<std::pair<const char *, QString>> boxes)
{
    showTab(EntityKind::PanControl);
    press("cmdNew", EntityKind::PanControl);
    type(QStringLiteral("txtV4"), v);
    type(boxes);
    press("cmdApply", EntityKind::PanControl);
    return current(EntityKind::PanControl);
}

} // namespace quillaby::testing
