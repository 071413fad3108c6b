#pragma once

#include "MainMenus.h"
#include "ProjectWindow.h"
#include "document/ProjectDocument.h"
#include "render/Composer.h"
#include "render/ViewComposition.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/editor/EditorHost.h"
#include "ui/editor/EditorPanel.h"
#include "ui/export/OutputWindow.h"
#include "ui/simulation/SimulationHost.h"
#include "ui/view/ViewBand.h"

#include <QMainWindow>
#include <chrono>
#include <memory>

class QLabel;
class QScrollArea;
class QScrollBar;
class QShortcut;

namespace quillaby {

class AviCommand;
class IntervalTimer;
class ProjectSession;
class FitDurationCommand;
class ImportCreditsCommand;
class UpdateCreditsCommand;
class CreditsChangedNotice;
class VideoCommand;
class BmpCommands;
class Printers;
class PrintOutlineCommand;
class FileCommands;
class MousePlacer;
class PictureTools;
class VerticalOffsetTool;
class SeparateViewWindow;
class SettingsMenu;
class Simulation;
class SimulationFrame;
class PlaybackClock;
class RollPreview;
class SelectionOutline;
class SafeAreaGuides;
class ViewKeyScroll;
class ViewPicture;
class WheelScroll;
enum class ViewStep;

// What the main window works with besides itself.
struct MainFormServices
{
    Prompter &prompter;
    Dialogs &dialogs;
    HelpViewer &help;
    // The settings file: new-project defaults, recent files, separate-window preference.
    QString settingsPath;
    EditorFactory createEditor = createEditorPanel;
    // The printers Print Outline offers; null for the system's own.
    Printers *printers = nullptr;
    // The clock the preview plays by; null for the machine's steady clock.
    PlaybackClock *previewClock = nullptr;
    // Where the recovery copies and the locks of open projects live; empty for the user's
    // own state folder.
    QString stateFolder = QString();
    // The timer of the recovery copies; null for the event loop's.
    IntervalTimer *autosaveTimer = nullptr;
    std::chrono::milliseconds autosaveInterval = std::chrono::seconds(60);
};

// The main window: the view of the model with its scroll bar at the top
// (or in the separate view window), the tabbed editor below it, the status
// line at the bottom, and the menus. It owns the project's document and its
// composition for the whole run, and follows the document's changes: the
// view, the File and Edit menus and the caption.
class MainForm : public QMainWindow,
                 public EditorHost,
                 private ProjectWindow,
                 private OutputWindow,
                 private SimulationHost
{
    Q_OBJECT

public:
    static inline const QString captionBase = QStringLiteral("QUILLABY");

    // Builds the window and starts an empty new project from the settings file.
    explicit MainForm(const MainFormServices &services);
    ~MainForm() override;

    // The program's arguments: a project named there is opened without asking to save;
    // without one, the copies of projects that earlier runs left unsaved are offered.
    void openCommandLine(const QStringList &arguments);
    // The program is told to end (a signal): the changes are kept for the next start.
    void keepChangesForNextStart();
    ProjectSession &session() const { return *m_session; }

    const MainMenus &menus() const { return m_menus; }
    SettingsMenu &settingsMenu() const { return *m_settingsMenu; }
    EditorPanel &editor() const { return *m_editor; }
    FileCommands &fileCommands() const { return *m_fileCommands; }
    AviCommand &aviCommand() const { return *m_aviCommand; }
    VideoCommand &videoCommand() const { return *m_videoCommand; }
    // Placing by mouse and picking entities in the views.
    MousePlacer &mousePlacer() const { return *m_mousePlacer; }
    // The simulation on the Pan controls tab (Command5, picProgress, Timer1).
    Simulation &simulation() const { return *m_simulation; }
    // View > Preview (F8) and cmdPreview.
    RollPreview &preview() const { return *m_preview; }
    // The outputs compose with their own stretch and end with redraw().
    Composer &composer() { return m_composer; }
    const Composer &composer() const { return m_composer; }
    SeparateViewWindow *separateView() const { return m_separateView; }
    // The view of the main window, and the one that shows the model now.
    ViewPicture *mainView() const { return m_picture; }
    ViewPicture *activeView() const;
    bool separateWindowOn() const;
    // A widget over which the mouse wheel scrolls the view (the simulation's progress bar).
    void addWheelScrollsView(QWidget *widget);

    // Copies the band at the scroll position into the view that shows the model;
    // no composition.
    void repaintView();

    // The window caption for a project path: "QUILLABY", or "QUILLABY - " and the file name.
    static QString captionFor(const QString &projectPath);

    const CreditsModel &model() const { return m_document.model(); }
    // Composes the model for the view (unstretched, with page guides unless the roll
    // plays), applies the scroll range, the output commands and a pending reveal,
    // and repaints the view.
    void redraw() override;
    // A model row for the next composition to bring into view (revealV).
    void requestReveal(int row) { m_revealV = row; }
    // Edit > Undo and Redo, as their items and keys do.
    void undo();
    void redo();

    // EditorHost
    ProjectDocument &document() override { return m_document; }
    Prompter &prompter() override { return m_prompter; }
    Dialogs &dialogs() override { return m_dialogs; }
    FileDialog &fileDialog() override { return m_fileDialog; }
    HelpViewer &help() override { return m_help; }
    void showStatus(const QString &text) override;
    int scrollPosition() const override;
    void setScrollPosition(int position) override;
    void editStateChanged() override;
    void currentEntityChanged() override;
    bool followsListSelection() const override;
    bool isSimulationPlaying() const override;
    void placeByMouse(int tab) override;
    void openCropTool() override;
    void openTransparencyTool() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // ProjectWindow
    void startNewProject() override;
    void openProject(const QString &path) override;
    void closeWithoutAsking() override;
    // OutputWindow
    void outputStarts() override;
    void outputFinished(const CompositionResult &viewComposition) override;
    void setTakesInput(bool takesInput) override;
    QWidget *outputParent() override { return this; }
    // SimulationHost
    bool isEditing() const override;
    int modelHeight() const override;
    int viewPosition() const override { return scrollPosition(); }
    void moveView(int position) override { setScrollPosition(position); }
    void setSeparateScrollBarEnabled(bool enabled) override;
    void simulationActiveChanged() override;

    void createWindowScroller(QWidget *content);
    void createViews(QWidget *central);
    void connectDocument();
    void connectFileMenu();
    void connectEditMenu();
    void connectOutputCommands(Printers *printers);
    void connectSettingsMenu();
    void connectToolsAndHelp();
    void connectCreditsCommands();
    // File > Update Credits from Spreadsheet, and the notice when the linked list changes on disk.
    void connectCreditsUpdate();
    void createOffsetTool();
    void connectViews();
    void connectViewKeys();
    void createSimulation();
    // The preview and the simulation never play at once.
    void createPreview(PlaybackClock *clock);
    // Before an output and before another project replaces the model.
    void endSimulation();
    void startUp();

    // What the document announces of the project as a whole.
    void projectReset();
    void readingStarts(const QString &path);
    void projectSaved(const QString &path);
    void setCaption();
    void showRecentFiles();
    void updateFileMenu();
    void updateEditMenu();
    // The document finished a step (or its undo or redo): the view shows it.
    void contentChanged();
    void undoOrRedo(void (ProjectDocument::*step)());
    void checkActivePicture();
    void applyComposition(const CompositionResult &result);
    void layOutView();
    // The window as large as its parts, or as the screen leaves room for; the rest scrolls.
    void fitToScreen();
    void setSeparateWindow(bool on);
    void clearViews();
    void scrollChanged(int position);
    void scrollByWheel(int rotation);
    void scrollByKey(ViewStep step);
    // The areas of the entity selected on the current tab, for the view's outline.
    std::vector<QRect> selectedEntityAreas() const;
    void setBusy(bool busy);
    void showAbout();

    Prompter &m_prompter;
    Dialogs &m_dialogs;
    HelpViewer &m_help;
    ProjectDocument m_document;
    std::unique_ptr<IntervalTimer> m_ownTimer;
    std::unique_ptr<ProjectSession> m_session;
    Composer m_composer;
    // What the view shows, at its screen's pixel ratio.
    ViewComposition m_viewComposition;
    SettingsFile m_settingsFile;
    RecentFiles m_recentFiles;
    FileDialog m_fileDialog;

    QScrollArea *m_scroller = nullptr;
    QLabel *m_status = nullptr;
    ViewPicture *m_picture = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    SeparateViewWindow *m_separateView = nullptr;
    std::unique_ptr<EditorPanel> m_editor;
    SettingsMenu *m_settingsMenu = nullptr;
    MainMenus m_menus;
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<BmpCommands> m_bmpCommands;
    std::unique_ptr<AviCommand> m_aviCommand;
    std::unique_ptr<VideoCommand> m_videoCommand;
    std::unique_ptr<Printers> m_systemPrinters;
    std::unique_ptr<PrintOutlineCommand> m_printOutline;
    std::unique_ptr<ImportCreditsCommand> m_importCredits;
    std::unique_ptr<UpdateCreditsCommand> m_updateCredits;
    CreditsChangedNotice *m_creditsNotice = nullptr;
    std::unique_ptr<FitDurationCommand> m_fitDuration;
    WheelScroll *m_wheel = nullptr;
    ViewKeyScroll *m_viewKeys = nullptr;
    std::unique_ptr<SelectionOutline> m_selectionOutline;
    std::unique_ptr<SafeAreaGuides> m_safeAreaGuides;
    // Esc in either window ends a playing roll.
    std::vector<QShortcut *> m_endSimulationKeys;
    MousePlacer *m_mousePlacer = nullptr;
    std::unique_ptr<PictureTools> m_pictureTools;
    std::unique_ptr<VerticalOffsetTool> m_offsetTool;
    Simulation *m_simulation = nullptr;
    SimulationFrame *m_simulationFrame = nullptr;
    std::unique_ptr<PlaybackClock> m_steadyClock;
    std::unique_ptr<RollPreview> m_preview;
    ViewBandPainter m_bandPainter;

    // A model row the next composition brings into view, -1 for none.
    int m_revealV = -1;
    // The entities of the step being announced, and of the last step.
    std::vector<EntitySlot> m_stepEntities;
    std::vector<EntitySlot> m_lastStep;
    // Cleared by Exit, which has asked already, and when the session ends.
    bool m_askOnClose = true;
    // The desktop session ends: the window closes without asking and keeps the changes.
    bool m_sessionEnding = false;
    // While an output's composition fills the model image, the view keeps its picture.
    bool m_viewHeld = false;
    bool m_followsScreen = false;
};

} // namespace quillaby
