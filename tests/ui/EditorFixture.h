#pragma once

#include "WindowFixture.h"
#include "ui/editor/ColourLabel.h"
#include "ui/editor/Editor.h"
#include "ui/editor/EntityList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <utility>

namespace quillaby::testing {

// The real main window with the real editor. The tests work the editor's
// controls as a user does: they type into boxes, tick boxes, pick rows and
// press buttons, and read what the controls, the model and the messages show.
class EditorTest : public WindowTest
{
protected:
    // Starts the program with its own editor.
    Editor &startEditor();
    Editor &realEditor() const { return *m_editor; }

    template <typename Control> Control *control(const QString &name) const
    {
        auto *found = form->findChild<Control *>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }
    QLineEdit *box(const QString &name) const { return control<QLineEdit>(name); }
    QCheckBox *tick(const QString &name) const { return control<QCheckBox>(name); }
    QComboBox *choice(const QString &name) const { return control<QComboBox>(name); }
    QRadioButton *option(const QString &name) const { return control<QRadioButton>(name); }
    QPushButton *button(const QString &name) const { return control<QPushButton>(name); }
    EntityList *list(EntityKind kind) const;

    // Types the text into a box, replacing what it held.
    void type(const QString &name, const QString &text) const;
    // Types into several boxes in turn.
    void type(std::initializer_list<std::pair<const char *, QString>> boxes) const;
    // Presses a button of the editor; fails the test when it is disabled.
    void press(const QString &name) const;
    // Presses New, Apply, Delete, Cancel or Help of a tab ("cmdApply" and the tab).
    void press(const char *command, EntityKind kind) const;
    // Picks a row of a list as a click on it does.
    void pickRow(EntityKind kind, int position) const;
    void showTab(EntityKind kind) const;
    // The tab is in the edit state: its Cancel button is enabled.
    bool editing(EntityKind kind) const;
    QStringList rows(EntityKind kind) const;
    // The object names of a tab's shown controls in the keyboard order, from its list on.
    QStringList keyboardOrder(EntityKind kind) const;
    int current(EntityKind kind) const { return m_editor->currentSlot(kind); }
    // The texts of the messages shown since the last call, and forgets them.
    std::vector<QString> takeMessages();

    // Entities made through the tabs: New, the boxes, Apply. Each returns the
    // slot the entity was stored in.
    int addTextMode(const QString &id, std::initializer_list<std::pair<const char *, QString>> boxes = {});
    int addTextField(const QString &v, const QString &textModeId, const QString &text);
    int addShape(const QString &v, std::initializer_list<std::pair<const char *, QString>> boxes = {});
    int addPanControl(const QString &v, std::initializer_list<std::pair<const char *, QString>> boxes = {});

private:
    Editor *m_editor = nullptr;
};

} // namespace quillaby::testing
