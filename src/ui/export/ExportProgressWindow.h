#pragma once

#include "model/Prompter.h"
#include "output/ExportProgress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace quillaby {

class PreGenerationBar;
class ProgressValueLabel;

// What the progress window says of the export it shows.
struct ProgressWindowTexts
{
    QString caption;
    QString outputFormat;
    // Asked when the window's close box is used.
    Question cancelQuestion;
};

// "Make AVI", "Microsoft Video 1" and "Do you want to cancel the making of the AVI-file ?".
ProgressWindowTexts aviProgressWindowTexts();

// The progress window of every export: shown, not modal, while the export
// runs, with the pre-generation bar, the file name, the time saved, the
// percentage done, the remaining time and the output format. Captioned
// "Make AVI" for the AVI export and with their own texts for the others.
// Cancel and Esc stop the export at once; the close box asks first. Every
// close calls the cancel action.
class ExportProgressWindow : public QDialog, public ExportProgress
{
    Q_OBJECT

public:
    // fileName: the file being written; cancel: asks the export to stop.
    ExportProgressWindow(const QString &fileName, std::function<void()> cancel, Prompter &prompter,
                         QWidget *parent, ProgressWindowTexts texts = aviProgressWindowTexts());

    // Shows the window, centred on its parent, with the bar black.
    void start();
    // Closes the window once the export has ended, without asking.
    void finish();

    // ExportProgress
    void progress(int percent) override;
    void keepResponsive() override;
    void composed() override;
    void showTexts(const ProgressTexts &texts) override;

public Q_SLOTS:
    // Cancel and Esc: stop at once, without a question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ProgressValueLabel *addValue(const QString &caption, const QString &objectName);

    std::function<void()> m_cancel;
    Prompter &m_prompter;
    Question m_cancelQuestion;
    PreGenerationBar *m_bar = nullptr;
    ProgressValueLabel *m_fileName = nullptr;
    ProgressValueLabel *m_saved = nullptr;
    ProgressValueLabel *m_completed = nullptr;
    ProgressValueLabel *m_remaining = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QGridLayout *m_grid = nullptr;
    QElapsedTimer m_sinceEvents;
    bool m_closingWithoutQuestion = false;
};

} // namespace quillaby
