#include "MainForm.h"

#include "AboutForm.h"
#include "CommandLine.h"
#include "FileCommands.h"
#include "FormColours.h"
#include "ProgramIcon.h"
#include "SettingsMenu.h"
#include "WindowLayout.h"
#include "document/DeliveryEdit.h"
#include "document/FitRollEdit.h"
#include "platform/ProgramFolders.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/SystemPrinters.h"
#include "project/ProjectWriter.h"
#include "render/ColourConversion.h"
#include "render/Geometry.h"
#include "settings/NewProject.h"
#include "settings/SeparateWindowPreference.h"
#include "ui/export/AviCommand.h"
#include "ui/export/BmpCommands.h"
#include "ui/export/PrintOutlineCommand.h"
#include "ui/export/VideoCommand.h"
#include "ui/import/ImportCreditsCommand.h"
#include "ui/simulation/ProgressBox.h"
#include "ui/simulation/Simulation.h"
#include "ui/simulation/SimulationFrame.h"
#include "ui/tools/FitDurationCommand.h"
#include "ui/tools/PictureTools.h"
#include "ui/tools/VerticalOffsetTool.h"
#include "ui/view/MousePlacer.h"
#include "ui/view/PictureForm.h"
#include "ui/view/ViewBand.h"
#include "ui/view/ViewPicture.h"
#include "ui/view/ViewScrollBar.h"
#include "ui/view/WheelScroll.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

namespace quillaby {

namespace {

// Opening a project shows its first content this far below the top of the view.
constexpr int loadScrollMargin = 20;

// The file dialog starts at the project files in the program's folder (the
// demo of an installed program).
QString initialFileDialogName()
{
    return QDir(ProgramFolders::ofRunningProgram().projectFolder()).filePath(QStringLiteral("*.qby"));
}

QLabel *createStatusLine(QWidget *parent)
{
    auto *status = new QLabel(parent);
    status->setObjectName(QStringLiteral("Label1"));
    QFont font = status->font();
    font.setItalic(true);
    status->setFont(font);
    return status;
}

} // namespace

MainForm::MainForm(const MainFormServices &services)
    : m_prompter(services.prompter), m_dialogs(services.dialogs), m_help(services.help),
      m_model(m_document.model()), m_composer(m_model), m_settingsFile(services.settingsPath),
      m_recentFiles(m_settingsFile), m_fileDialog(services.dialogs, initialFileDialogName())
{
    setObjectName(QStringLiteral("MainForm"));
    // Fixed size: it can be minimised but not maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(programPicture(64)));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    applyFormBackground(central);
    setCentralWidget(central);
    m_status = createStatusLine(central);
    createViews(central);
    m_editor = services.createEditor(*this, central);

    m_settingsMenu = new SettingsMenu(m_document, m_prompter, m_fileDialog, this);
    m_menus = createMainMenus(menuBar(), m_settingsMenu->menu());
    m_fileCommands = std::make_unique<FileCommands>(m_document, *m_editor, m_prompter, m_fileDialog,
                                                    m_recentFiles, static_cast<ProjectWindow &>(*this));
    connectFileMenu();
    connectEditMenu();
    connectOutputCommands(services.printers);
    connectSettingsMenu();
    connectToolsAndHelp();
    connectCreditsCommands();
    connectViews();
    createSimulation();
    connectDocument();
    startUp();
}

MainForm::~MainForm() = default;

void MainForm::createViews(QWidget *central)
{
    m_picture = new ViewPicture(central);
    m_scrollBar = createViewScrollBar(central);
    m_pictureForm = new PictureForm(this);
    applyFormBackground(m_pictureForm);
}

void MainForm::connectFileMenu()
{
    FileCommands *commands = m_fileCommands.get();
    connect(m_menus.newProject, &QAction::triggered, this, [commands] { commands->newProject(); });
    connect(m_menus.open, &QAction::triggered, this, [commands] { commands->open(); });
    connect(m_menus.save, &QAction::triggered, this, [commands] { commands->save(); });
    connect(m_menus.saveAs, &QAction::triggered, this, [commands] { commands->saveAs(); });
    for (int i = 0; i < RecentFiles::count; ++i) {
        connect(m_menus.recent[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [commands, i] { commands->openRecent(i); });
    }
    connect(m_menus.exit, &QAction::triggered, this, [commands] { commands->exit(); });
}

void MainForm::connectEditMenu()
{
    connect(m_menus.undo, &QAction::triggered, this, &MainForm::undo);
    connect(m_menus.redo, &QAction::triggered, this, &MainForm::redo);
}

void MainForm::connectDocument()
{
    connect(&m_document, &ProjectDocument::changed, this, [this](EntityKind kind, int slot) {
        m_stepEntities.push_back({kind, slot});
    });
    connect(&m_document, &ProjectDocument::contentChanged, this, &MainForm::contentChanged);
    connect(&m_document, &ProjectDocument::modifiedChanged, this, &MainForm::updateFileMenu);
    connect(&m_document, &ProjectDocument::pathChanged, this, &MainForm::setCaption);
    connect(&m_document.history(), &QUndoStack::indexChanged, this, &MainForm::updateEditMenu);
}

void MainForm::connectOutputCommands(Printers *printers)
{
    auto &window = static_cast<OutputWindow &>(*this);
    m_bmpCommands = std::make_unique<BmpCommands>(m_model, m_composer, m_prompter, m_fileDialog, window);
    m_aviCommand =
        std::make_unique<AviCommand>(m_model, m_composer, m_prompter, m_fileDialog, *m_fileCommands, window);
    m_videoCommand = std::make_unique<VideoCommand>(
        m_model, m_composer, m_prompter, m_dialogs, m_fileDialog, *m_fileCommands, window,
        [this](const Delivery &delivery) { chooseDelivery(m_document, delivery); });
    if (!printers) {
        m_systemPrinters = std::make_unique<SystemPrinters>();
        printers = m_systemPrinters.get();
    }
    m_printOutline = std::make_unique<PrintOutlineCommand>(m_composer, m_prompter, m_dialogs, m_fileDialog,
                                                           *printers, window);
    PrintOutlineCommand *print = m_printOutline.get();
    connect(m_menus.printOutline, &QAction::triggered, this, [print] { print->printOutline(); });
    BmpCommands *bmp = m_bmpCommands.get();
    AviCommand *avi = m_aviCommand.get();
    connect(m_menus.makeAvi, &QAction::triggered, this, [avi] { avi->makeAvi(); });
    VideoCommand *video = m_videoCommand.get();
    connect(m_menus.exportVideo, &QAction::triggered, this, [video] { video->exportVideo(); });
    connect(m_menus.makeFrameBmp, &QAction::triggered, this, [bmp] { bmp->makeFrameBmp(); });
    connect(m_menus.makePanBmp, &QAction::triggered, this, [bmp] { bmp->makePanBmp(); });
}

void MainForm::connectSettingsMenu()
{
    connect(m_settingsMenu, &SettingsMenu::viewLayoutChanged, this, &MainForm::RefreshPicture);
    // The pan controls' speeds are counted at the delivery, which follows the video format too.
    connect(&m_document, &ProjectDocument::settingsChanged, this,
            [this] { m_editor->outputFormatChanged(); });
    connect(m_settingsMenu, &SettingsMenu::backgroundChanged, this, [this] {
        clearViews();
        redrawModel();
    });
    connect(m_settingsMenu, &SettingsMenu::separateWindowToggled, this, &MainForm::setSeparateWindow);
}

void MainForm::connectToolsAndHelp()
{
    connect(m_menus.unhideAll, &QAction::triggered, this, [this] { m_editor->unhideAll(); });
    m_pictureTools = std::make_unique<PictureTools>(
        PictureTools::Services{m_model, *m_editor, m_prompter, m_dialogs, m_help, this});
    createOffsetTool();
    connect(m_menus.pictureCrop, &QAction::triggered, this, &MainForm::openCropTool);
    connect(m_menus.pictureTransparent, &QAction::triggered, this, &MainForm::openTransparencyTool);
    connect(m_editor->tabs(), &QTabWidget::currentChanged, this, [this] {
        m_mousePlacer->disarm();
        checkActivePicture();
    });
    connect(m_menus.helpContents, &QAction::triggered, this, [this] { m_help.showContents(); });
    connect(m_menus.gettingStarted, &QAction::triggered, this,
            [this] { m_help.showTopic(helpTopics::gettingStarted); });
    connect(m_menus.helpSearch, &QAction::triggered, this, [this] { m_help.showSearch(); });
    connect(m_menus.about, &QAction::triggered, this, &MainForm::showAbout);
    // When the session ends the program closes without questions.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_askOnClose = false; });
}

void MainForm::connectCreditsCommands()
{
    // An import and a fit are each one step of the document.
    m_importCredits = std::make_unique<ImportCreditsCommand>(
        m_model, m_composer, m_prompter, m_dialogs, m_fileDialog, this, [this](const ImportPlan &plan) {
            m_document.changeEntities(QStringLiteral("Import Credits"), importChanges(m_model, plan));
        });
    m_fitDuration = std::make_unique<FitDurationCommand>(
        m_model, m_composer, m_dialogs, this, [this](const std::vector<EntityChange> &changes) {
            m_document.changeEntities(fitRollStepText(), changes);
        });
    // Like the editor's Apply, they change nothing while the roll plays.
    const auto run = [this](auto command) {
        if (isSimulationPlaying())
            return;
        if (const QString done = command(); !done.isEmpty())
            showStatus(done);
    };
    connect(m_menus.importCredits, &QAction::triggered, this,
            [this, run] { run([this] { return m_importCredits->importCredits(); }); });
    connect(m_menus.fitDuration, &QAction::triggered, this,
            [this, run] { run([this] { return m_fitDuration->fitDuration(); }); });
}

void MainForm::createOffsetTool()
{
    // Each Apply of the offset is a step of its own.
    m_offsetTool = std::make_unique<VerticalOffsetTool>(
        *this, *m_editor, this, [this](const std::vector<EntityMove> &moves) {
            std::vector<EntityChange> changes;
            for (const EntityMove &move : moves) {
                if (const std::optional<EntityRecord> record = recordAt(m_model, move.kind, move.slot))
                    changes.push_back({move.kind, move.slot, withTopRow(*record, move.v)});
            }
            m_document.changeEntities(QStringLiteral("Vertical Offset"), changes);
        });
    connect(m_menus.verticalOffset, &QAction::triggered, this, [this] { m_offsetTool->open(); });
}

void MainForm::connectViews()
{
    FileCommands *commands = m_fileCommands.get();
    for (ViewPicture *view : {m_picture, m_pictureForm->picture()})
        connect(view, &ViewPicture::filesDropped, this,
                [commands](const QStringList &files) { commands->openDropped(files); });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainForm::scrollChanged);
    // The separate window's scroll bar moves the view; it follows the main one in scrollChanged.
    connect(m_pictureForm->scrollBar(), &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_pictureForm, &PictureForm::closeRefused, this, [this] { setSeparateWindow(false); });
    m_mousePlacer = new MousePlacer(
        *this, *m_editor, [this] { scrollChanged(scrollPosition()); }, this);
    m_mousePlacer->addView(m_picture);
    m_mousePlacer->addView(m_pictureForm->picture());
    m_wheel = new WheelScroll(this, [this](int rotation) { scrollByWheel(rotation); });
    m_wheel->addViewScroller(m_picture);
    m_wheel->addViewScroller(m_scrollBar);
}

void MainForm::createSimulation()
{
    auto *frame = new SimulationFrame(nullptr);
    m_editor->addSimulationControls(frame);
    m_simulation = new Simulation(m_model, m_prompter, *this, *frame, this);
    addWheelScrollsView(frame->progress());
}

void MainForm::startUp()
{
    startNewProject();
    m_recentFiles.readAtStart();
    showRecentFiles();
    m_editor->cancelEditing();
    setSeparateWindow(readSeparateWindow(m_settingsFile));
    checkActivePicture();
    editStateChanged();
}

void MainForm::openCommandLine(const QStringList &arguments)
{
    const QString path = commandLineProjectPath(arguments);
    if (!path.isEmpty())
        openProject(path);
}

ViewPicture *MainForm::activeView() const
{
    return separateWindowOn() ? m_pictureForm->picture() : m_picture;
}

bool MainForm::separateWindowOn() const
{
    return m_settingsMenu->separateWindow()->isChecked();
}

void MainForm::addWheelScrollsView(QWidget *widget)
{
    m_wheel->addViewScroller(widget);
}

QString MainForm::captionFor(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return captionBase;
    return captionBase + QStringLiteral(" - ") + QFileInfo(projectPath).fileName();
}

// ---- The model and the view

void MainForm::RefreshPicture()
{
    layOutView();
    redrawModel();
}

void MainForm::layOutView()
{
    const int viewHeight = ViewHeight(m_model.settings);
    const bool separate = separateWindowOn();
    if (separate) {
        m_pictureForm->setViewHeight(viewHeight);
        m_pictureForm->showView();
    } else {
        m_pictureForm->hide();
    }
    m_picture->setVisible(!separate);
    m_scrollBar->setVisible(!separate);

    const MainFormLayout layout = mainFormLayout(separate ? 0 : viewHeight);
    m_picture->setGeometry(layout.view);
    m_scrollBar->setGeometry(layout.scrollBar);
    m_editor->tabs()->setGeometry(layout.tabs);
    m_status->setGeometry(layout.status);
    centralWidget()->setFixedSize(layout.client);
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setFixedSize(layout.client.width(), layout.client.height() + menuHeight);
}

void MainForm::contentChanged()
{
    m_lastStep = std::exchange(m_stepEntities, {});
    // As after an Apply: a text field, picture or shape that a step of its own stored comes into view.
    if (m_lastStep.size() == 1) {
        const EntitySlot entity = m_lastStep.front();
        const std::optional<int> top = m_model.topRow(entity.kind, entity.slot);
        if (top && entity.kind != EntityKind::PanControl)
            m_revealV = *top;
    }
    redrawModel();
}

void MainForm::undo()
{
    undoOrRedo(&ProjectDocument::undo);
}

void MainForm::redo()
{
    undoOrRedo(&ProjectDocument::redo);
}

// The tabs show the entities of the step as after an Apply, outside the edit state.
void MainForm::undoOrRedo(void (ProjectDocument::*step)())
{
    if (!isEnabled() || m_editor->isEditing() || m_simulation->isActive())
        return;
    m_lastStep.clear();
    (m_document.*step)();
    if (!m_lastStep.empty())
        m_editor->showChanges(m_lastStep);
}

void MainForm::redrawModel()
{
    // While the roll plays the view keeps the look of the video.
    redrawView(!m_simulation->isPlaying());
}

void MainForm::redrawView(bool pageGuides)
{
    applyComposition(m_composer.compose({.pageGuides = pageGuides}));
    repaintView();
}

void MainForm::applyComposition(const CompositionResult &result)
{
    m_pictureForm->scrollBar()->setMaximum(result.scrollMaximum);
    m_scrollBar->setMaximum(result.scrollMaximum);
    const ViewScroll view = revealAfterComposition(result, {scrollPosition(), m_revealV});
    m_revealV = view.revealV;
    setScrollPosition(view.scrollPosition);
    for (QAction *command : m_menus.outputCommands())
        command->setEnabled(result.outputsEnabled);
}

void MainForm::repaintView()
{
    if (m_viewHeld)
        return;
    ViewPicture *view = activeView();
    QImage &band = view->band(QSize(ModelWidth, ViewHeight(m_model.settings)));
    m_bandPainter.draw(m_composer.modelImage(), scrollPosition(), m_model.settings, m_simulation->isPlaying(),
                       band);
    view->repaint();
}

void MainForm::clearViews()
{
    const QColor background = colourToQColor(backgroundColour(m_model.settings));
    m_picture->clear(background);
    m_pictureForm->picture()->clear(background);
}

int MainForm::scrollPosition() const
{
    return m_scrollBar->value();
}

void MainForm::setScrollPosition(int position)
{
    m_scrollBar->setValue(position);
}

void MainForm::scrollChanged(int position)
{
    const QSignalBlocker blocker(m_pictureForm->scrollBar());
    m_pictureForm->scrollBar()->setValue(position);
    showStatus(QStringLiteral("    ") + QString::number(position));
    repaintView();
}

void MainForm::scrollByWheel(int rotation)
{
    setScrollPosition(
        wheelScrollPosition(scrollPosition(), rotation, m_scrollBar->minimum(), m_scrollBar->maximum()));
}

void MainForm::setSeparateWindow(bool on)
{
    m_settingsMenu->separateWindow()->setChecked(on);
    writeSeparateWindow(m_settingsFile, on);
    clearViews();
    RefreshPicture();
}

// ---- Outputs

void MainForm::outputStarts()
{
    // The output needs the model image for itself.
    endSimulation();
    m_viewHeld = true;
}

void MainForm::outputFinished(const CompositionResult &viewComposition)
{
    m_viewHeld = false;
    applyComposition(viewComposition);
    repaintView();
}

void MainForm::setTakesInput(bool takesInput)
{
    setEnabled(takesInput);
    updateEditMenu();
}

// ---- Window state

void MainForm::showStatus(const QString &text)
{
    m_status->setText(text);
}

void MainForm::updateFileMenu()
{
    const bool modified = m_document.isModified();
    if (modified)
        m_projectTouched = true;
    m_menus.save->setEnabled(modified);
    m_menus.newProject->setEnabled(m_projectTouched);
    m_menus.saveAs->setEnabled(m_projectTouched);
}

// Undo and Redo name their step; both wait while a tab edits, the roll plays or an output runs.
void MainForm::updateEditMenu()
{
    const bool allowed = isEnabled() && !m_editor->isEditing() && !m_simulation->isActive();
    const auto show = [allowed](QAction *item, const QString &caption, bool can, const QString &step) {
        item->setText(can ? caption + u' ' + step : caption);
        item->setEnabled(allowed && can);
    };
    show(m_menus.undo, QStringLiteral("&Undo"), m_document.canUndo(), m_document.undoText());
    show(m_menus.redo, QStringLiteral("&Redo"), m_document.canRedo(), m_document.redoText());
}

// A roll that plays ends first, as its "End simulation" would end it.
void MainForm::endSimulation()
{
    if (m_simulation->isPlaying())
        m_simulation->startOrEnd();
}

bool MainForm::isSimulationPlaying() const
{
    return m_simulation->isActive();
}

void MainForm::placeByMouse(int tab)
{
    m_mousePlacer->arm(tab);
}

void MainForm::openCropTool()
{
    m_pictureTools->openCropTool();
}

void MainForm::openTransparencyTool()
{
    m_pictureTools->openTransparencyTool();
}

bool MainForm::isEditing() const
{
    return m_editor->isEditing();
}

int MainForm::modelHeight() const
{
    return m_composer.lastResult().modelHeight;
}

void MainForm::setSeparateScrollBarEnabled(bool enabled)
{
    m_pictureForm->scrollBar()->setEnabled(enabled);
}

void MainForm::editStateChanged()
{
    m_menus.verticalOffset->setEnabled(!m_editor->isEditing());
    updateEditMenu();
}

// The picture tools work on the picture being edited, so only from the Pictures tab.
void MainForm::checkActivePicture()
{
    const bool picturesTab = m_editor->tabs()->currentIndex() == EditorPanel::picturesTab;
    m_menus.pictureCrop->setEnabled(picturesTab);
    m_menus.pictureTransparent->setEnabled(picturesTab);
}

void MainForm::setCaption()
{
    setWindowTitle(captionFor(m_document.path()));
}

void MainForm::showRecentFiles()
{
    const auto &entries = m_recentFiles.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction *item = m_menus.recent[i];
        if (!entries[i].isEmpty())
            item->setText(RecentFiles::menuCaption(static_cast<int>(i), entries[i]));
        item->setVisible(!entries[i].isEmpty());
    }
}

void MainForm::setBusy(bool busy)
{
    for (ViewPicture *view : {m_picture, m_pictureForm->picture()}) {
        if (busy)
            view->setCursor(Qt::WaitCursor);
        else
            view->unsetCursor();
    }
}

void MainForm::showAbout()
{
    AboutForm about(this);
    m_dialogs.exec(about);
}

// ---- Projects

void MainForm::startNewProject()
{
    endSimulation();
    newProjectStarted(quillaby::startNewProject(m_model, m_settingsFile));
}

void MainForm::newProjectStarted(const EditorDefaults &editorDefaults)
{
    m_document.startHistory(QString());
    m_editor->applyNewProjectDefaults(editorDefaults);
    m_editor->forgetCurrentEntities();
    m_editor->rebuildLists();
    m_revealV = -1;
    setCaption();
    m_settingsMenu->showSettings();
    layOutView();
    redrawModel();
    m_editor->cancelEditing();
    m_projectTouched = false;
    showStatus(newProjectStatusText());
    updateFileMenu();
}

void MainForm::readingStarts(const QString &path)
{
    showStatus(loadingStatusText(path));
    setBusy(true);
    // Shows the status line before a long read; the user's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainForm::openProject(const QString &path)
{
    endSimulation();
    const NewProjectDefaults defaults = completeNewProjectDefaults(m_settingsFile);
    finishLoad(loadProject(path, m_model, {defaults, m_prompter, this}));
}

void MainForm::finishLoad(const LoadResult &result)
{
    if (!result.loaded) {
        setBusy(false);
        showStatus(loadCancelledStatusText(result.path));
        return;
    }
    m_document.startHistory(result.path);
    setCaption();
    if (m_recentFiles.add(result.path))
        showRecentFiles();
    m_projectTouched = true;
    m_editor->rebuildLists();
    m_settingsMenu->showSettings();
    layOutView();
    applyComposition(m_composer.compose(ComposeOptions::view()));
    const int modelTop = m_composer.lastResult().modelTop;
    setScrollPosition(modelTop > loadScrollMargin ? modelTop - loadScrollMargin : 0);
    repaintView();
    m_editor->cancelEditing();
    m_editor->selectFirstRows();
    setBusy(false);
    showStatus(loadedStatusText(result.path));
    updateFileMenu();
}

void MainForm::projectSaved(const QString &path)
{
    m_document.markSaved(path);
    if (m_recentFiles.add(path))
        showRecentFiles();
    showStatus(projectSavedStatusText(path));
    setCaption();
    updateFileMenu();
}

void MainForm::closeWithoutAsking()
{
    m_askOnClose = false;
    close();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // An output that runs (the AVI export) ends first; its own window can stop it.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    if (m_askOnClose && !m_fileCommands->maybeSave()) {
        event->ignore();
        return;
    }
    m_askOnClose = false;
    m_pictureForm->hide();
    event->accept();
}

} // namespace quillaby
