#include "ExportProgressWindow.h"

#include "PreGenerationBar.h"
#include "ProgressValueLabel.h"
#include "model/Prompter.h"
#include "output/AviCommandTexts.h"
#include "ui/ButtonNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// Pending events run at most this often: often enough for the Cancel button
// and the window's painting, rarely enough to leave the export its speed.
constexpr qint64 eventIntervalMs = 30;
constexpr int valueWidth = 220;

} // namespace

ProgressWindowTexts aviProgressWindowTexts()
{
    return {aviProgressCaption(), aviOutputFormatText(), cancelAviQuestion()};
}

ExportProgressWindow::ExportProgressWindow(const QString &fileName, std::function<void()> cancel,
                                           Prompter &prompter, QWidget *parent, ProgressWindowTexts texts)
    : QDialog(parent), m_cancel(std::move(cancel)), m_prompter(prompter),
      m_cancelQuestion(std::move(texts.cancelQuestion))
{
    setObjectName(QStringLiteral("ExportProgressWindow"));
    setWindowTitle(texts.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    auto *barCaption = new QLabel(QStringLiteral("Pre-generation:"), this);
    m_bar = new PreGenerationBar(this);
    m_bar->setObjectName(QStringLiteral("picPreGeneration"));
    m_bar->setAccessibleName(barCaption->text());

    m_grid = new QGridLayout;
    m_grid->setColumnMinimumWidth(1, valueWidth);
    m_fileName = addValue(QStringLiteral("Filename:"), QStringLiteral("lblFilename"));
    m_saved = addValue(QStringLiteral("Saved:"), QStringLiteral("lblSaved"));
    m_completed = addValue(QStringLiteral("Completed: "), QStringLiteral("lblCompleted"));
    m_remaining = addValue(QStringLiteral("Remaining:"), QStringLiteral("lblRemaining"));
    addValue(QStringLiteral("Output Format:"), QStringLiteral("lblOutputFormat"))
        ->setValueText(texts.outputFormat);
    m_fileName->setValueText(aviProgressFileName(fileName));

    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(buttonNames::progressCancel);
    connect(m_cancelButton, &QPushButton::clicked, this, &ExportProgressWindow::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barCaption);
    layout->addWidget(m_bar);
    layout->addSpacing(8);
    layout->addLayout(m_grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showTexts(initialProgressTexts());
}

ProgressValueLabel *ExportProgressWindow::addValue(const QString &caption, const QString &objectName)
{
    const int row = m_grid->rowCount();
    auto *captionLabel = new QLabel(caption, this);
    auto *value = new ProgressValueLabel(caption, this);
    value->setObjectName(objectName);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_grid->addWidget(captionLabel, row, 0);
    m_grid->addWidget(value, row, 1);
    return value;
}

void ExportProgressWindow::start()
{
    m_bar->start();
    show();
    // The window is owned by a main window that takes no input meanwhile.
    setEnabled(true);
    m_cancelButton->setFocus();
    m_sinceEvents.invalidate();
}

void ExportProgressWindow::finish()
{
    m_closingWithoutQuestion = true;
    close();
}

void ExportProgressWindow::progress(int percent)
{
    m_bar->setPercent(percent);
}

void ExportProgressWindow::keepResponsive()
{
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < eventIntervalMs)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void ExportProgressWindow::composed()
{
    m_bar->setPercent(100);
}

void ExportProgressWindow::showTexts(const ProgressTexts &texts)
{
    // The labels repaint and tell assistive technology only when their text changes.
    m_saved->setValueText(texts.saved);
    m_completed->setValueText(texts.completed);
    m_remaining->setValueText(texts.remaining);
}

void ExportProgressWindow::reject()
{
    m_closingWithoutQuestion = true;
    close();
}

void ExportProgressWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closingWithoutQuestion && m_prompter.ask(m_cancelQuestion) != Answer::Yes) {
        event->ignore();
        return;
    }
    m_closingWithoutQuestion = false;
    if (m_cancel)
        m_cancel();
    event->accept();
}

} // namespace quillaby
