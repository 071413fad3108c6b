/*
 * Gives the progress window's value labels and pre-generation bar their accessibility through a
 * factory installed once with Qt. A label gets a static-text interface whose value is its shown
 * text. The bar gets a progress-bar interface whose value runs from 0 to 100 and comes from its
 * percent. setValueText here, and PreGenerationBar::setPercent, send value-change events so each
 * change is heard.
 */
#include "ProgressValueLabel.h"

#include "PreGenerationBar.h"

#include <QAccessibleWidget>

namespace quillaby {

namespace {

class AccessibleProgressValue : public QAccessibleWidget
{
public:
    explicit AccessibleProgressValue(ProgressValueLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the Value text is the label's shown text. The name and the other texts come from
        // the widget, whose accessible name is the caption set in the constructor.
        if (kind == QAccessible::Value)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

class AccessiblePreGenerationBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessiblePreGenerationBar(PreGenerationBar *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {}

    // Answering the value interface lets assistive tools read the bar as a numeric range, not only
    // as text.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // A percent of 42 reads as "42%".
        if (kind == QAccessible::Value)
            return QString::number(bar()->percent()) + QLatin1Char('%');
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return bar()->percent(); }
    void setCurrentValue(const QVariant &) override {} // shown, not set
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    PreGenerationBar *bar() const { return static_cast<PreGenerationBar *>(widget()); }
};

// Qt asks the installed factories about each object. Returning null for other classes leaves them
// to other factories or to Qt's default interfaces.
QAccessibleInterface *accessibleProgressPart(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<ProgressValueLabel *>(object))
        return new AccessibleProgressValue(label);
    if (auto *bar = qobject_cast<PreGenerationBar *>(object))
        return new AccessiblePreGenerationBar(bar);
    return nullptr;
}

} // namespace

void installProgressAccessibility()
{
    // The function-local static is initialized once, so the factory is installed only on the first
    // call, however many labels and bars are made.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleProgressPart);
        return true;
    }();
    static_cast<void>(installed);
}

ProgressValueLabel::ProgressValueLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    installProgressAccessibility();
    // Trimming gives captions with padding, such as "Completed: ", a clean accessible name.
    setAccessibleName(caption.trimmed());
}

void ProgressValueLabel::setValueText(const QString &shown)
{
    // An unchanged text returns early, so repeated updates raise no accessibility event.
    if (shown == text())
        return;
    setText(shown);
    QAccessibleValueChangeEvent changed(this, shown);
    QAccessible::updateAccessibility(&changed);
}

} // namespace quillaby
