#pragma once

#include "PlaceholderEditor.h"
#include "RecordingPrompter.h"
#include "ScriptedDialogs.h"
#include "ScriptedTimer.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/Printers.h"
#include "ui/main/MainForm.h"
#include "ui/preview/PlaybackClock.h"

#include "ui/export/ExportProgressWindow.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quillaby::testing {

// Help that only records what it was asked to show.
class RecordingHelp : public HelpViewer
{
public:
    void showContents() override { shown.push_back(QStringLiteral("contents")); }
    void showSearch() override { shown.push_back(QStringLiteral("search")); }
    void showTopic(int topic) override { shown.push_back(QStringLiteral("topic %1").arg(topic)); }

    std::vector<QString> shown;
};

// Printers the test names; each print job is recorded, drawn on a page in
// memory, and ends as `failure` says.
class FakePrinters : public Printers
{
public:
    QStringList names() const override { return printerNames; }
    std::optional<QString> printOutline(const QString &name, const OutlineDrawing &draw) override
    {
        printed << name;
        lastPage = QImage(210, 297, QImage::Format_RGB32);
        lastPage.fill(Qt::white);
        if (!draw(lastPage))
            lastPage = QImage();
        return failure;
    }

    QStringList printerNames;
    QStringList printed;
    // The page of the last print job; null when it could not be drawn.
    QImage lastPage;
    std::optional<QString> failure;
};

// The editor's tabs with an edit state the test sets, recording what the window asks of it.
class FakeEditor : public PlaceholderEditor
{
public:
    using PlaceholderEditor::PlaceholderEditor;

    bool isEditing() const override { return editing; }
    void cancelEditing() override
    {
        editing = false;
        calls.push_back(QStringLiteral("cancelEditing"));
    }
    void applyNewProjectDefaults(const EditorDefaults &defaults) override
    {
        lastDefaults = defaults;
        calls.push_back(QStringLiteral("applyNewProjectDefaults"));
    }
    void forgetCurrentEntities() override { calls.push_back(QStringLiteral("forgetCurrentEntities")); }
    void rebuildLists() override { calls.push_back(QStringLiteral("rebuildLists")); }
    void selectFirstRows() override { calls.push_back(QStringLiteral("selectFirstRows")); }
    void unhideAll() override { calls.push_back(QStringLiteral("unhideAll")); }

    bool editing = false;
    EditorDefaults lastDefaults;
    std::vector<QString> calls;
};

// The controls of a window that the keyboard reaches (those of tab pages not
// shown included) but assistive technology cannot name, as "objectName (class)".
QStringList unnamedControls(QWidget *window);

// The real main window on a settings file of its own in a temporary folder,
// with scripted messages, dialogs and help, and a fake editor.
class WindowTest : public ::testing::Test
{
protected:
    void TearDown() override;

    QString settingsPath() const { return folder.filePath(QStringLiteral("Quillaby.ini")); }
    QString path(const QString &name) const { return folder.filePath(name); }
    // The settings file's text, empty when there is none.
    QString settingsText() const;
    void writeSettings(const QString &text) const;

    // Starts the program: builds and shows the main window with the fake editor.
    MainForm &start();
    // Starts the program with the editor that the factory makes.
    MainForm &startWith(const EditorFactory &createEditor);
    // What the window is started with: the test's prompter, dialogs, help, settings,
    // printers, state folder and timer.
    MainFormServices services(const EditorFactory &createEditor);
    QAction *action(const QString &name) const;
    // Triggers a menu item; fails the test when the item is disabled.
    void click(const QString &name) const;
    // Triggers an output's menu item; while the export lets events run with its progress
    // window shown, step gets the window until it returns true. Afterwards the progress
    // window is gone and the main window enabled again.
    void clickExport(const QString &name, const std::function<bool(ExportProgressWindow &)> &step) const;
    QString status() const;
    QScrollBar *scrollBar() const;

    // A copy of the fixture project in the temporary folder.
    QString copyFixture(const QString &fixture, const QString &name);
    // Opens a project through File > Open.
    void openThroughDialog(const QString &projectPath);
    // Marks the project changed as the editor would after storing an entity.
    void changeProject();
    // The project saved to its path, or to unmodified.qby in the folder when it has none.
    void markUnmodified();
    // Steps of the project that the tests set up with, as a command would make them.
    void setHidden(EntityKind kind, int slot, bool hide) const;
    void removeAll(EntityKind kind) const;
    bool modified() const;

    QTemporaryDir folder;
    // The recovery copies and the locks of open projects, apart from the projects' folder.
    QTemporaryDir stateFolder;
    // The interval of the recovery copies passes when a test says so.
    ScriptedTimer autosaveTimer;
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    RecordingHelp help;
    // The window never sees the machine's own printers.
    FakePrinters printers;
    // The help the window gets; the recording help when a test sets none.
    HelpViewer *helpViewer = nullptr;
    // The clock the preview plays by; the machine's when a test sets none.
    PlaybackClock *previewClock = nullptr;
    FakeEditor *editor = nullptr;
    std::unique_ptr<MainForm> form;
};

} // namespace quillaby::testing
