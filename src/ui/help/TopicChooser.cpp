/*
 * Builds a modal list for an index keyword that leads to several pages and returns the address of
 * the page picked. Each row shows a document's title and keeps its address under Qt::UserRole, so
 * the answer is read back from the current row once exec() returns.
 */
#include "TopicChooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

QUrl chooseTopic(QWidget *parent, const QString &keyword, const QList<QHelpLink> &documents)
{
    // The dialog lives on the stack and owns every widget made below, so all of it goes away when
    // the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TopicChooser"));
    dialog.setWindowTitle(QStringLiteral("Choose a Topic"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(QStringLiteral("&Topics for \"%1\":").arg(keyword.toHtmlEscaped()), &dialog);
    auto *topics = new QListWidget(&dialog);
    topics->setObjectName(QStringLiteral("topicList"));
    label->setBuddy(topics);
    for (const QHelpLink &document : documents) {
        auto *row = new QListWidgetItem(document.title, topics);
        row->setData(Qt::UserRole, document.url);
    }
    // Row 0 is preselected so Show works at once; with no documents there is no current row, and
    // the function returns an empty address.
    topics->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Show"));
    layout->addWidget(label);
    layout->addWidget(topics);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a row, as by double-click or Enter, accepts the dialog straight away with that
    // row current.
    QObject::connect(topics, &QListWidget::itemActivated, &dialog, &QDialog::accept);

    // A cancelled dialog, or an accepted one with no current row, gives the empty address.
    if (dialog.exec() != QDialog::Accepted || !topics->currentItem())
        return {};
    return topics->currentItem()->data(Qt::UserRole).toUrl();
}

} // namespace quillaby
