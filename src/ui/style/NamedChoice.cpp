#include "NamedChoice.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace quillaby {

namespace {

// A drop-down choice as assistive technology sees it: its name, the selected
// entry as its value, the list of entries as its child, opened by its action.
class AccessibleNamedChoice : public QAccessibleWidget
{
public:
    explicit AccessibleNamedChoice(QComboBox *choice) : QAccessibleWidget(choice, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return choice()->currentText();
        const QString text = QAccessibleWidget::text(kind);
        // A choice without name or label is known by its entry, as before.
        return kind == QAccessible::Name && text.isEmpty() ? choice()->currentText() : text;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(choice()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == choice()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (choice()->view()->isVisible())
            choice()->hidePopup();
        else
            choice()->showPopup();
    }

private:
    QComboBox *choice() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *accessibleNamedChoice(const QString &, QObject *object)
{
    // An editable choice keeps Qt's view: its text box is what takes the typing.
    auto *choice = qobject_cast<QComboBox *>(object);
    return choice && !choice->isEditable() ? new AccessibleNamedChoice(choice) : nullptr;
}

} // namespace

void installNamedChoices()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNamedChoice);
        return true;
    }();
    static_cast<void>(installed);
}

void nameChoice(QComboBox &choice, const QString &name)
{
    installNamedChoices();
    choice.setAccessibleName(name);
}

} // namespace quillaby
