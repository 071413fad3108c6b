#include "MainForm.h"

#include "AboutForm.h"
#include "CommandLine.h"
#include "FileCommands.h"
#include "FormColours.h"
#include "ProgramIcon.h"
#include "SettingsMenu.h"
#include "WindowLayout.h"
#include "document/Edits.h"
#include "document/ProjectSession.h"
#include "model/DeliveryChoices.h"
#include "output/DeliveryRoll.h"
#include "platform/IntervalTimer.h"
#include "platform/ProgramFolders.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/SystemPrinters.h"
#include "project/ProjectWriter.h"
#include "render/ColourConversion.h"
#include "render/EntityAreas.h"
#include "render/Geometry.h"
#include "settings/NewProject.h"
#include "settings/SeparateWindowPreference.h"
#include "ui/export/AviCommand.h"
#include "ui/export/BmpCommands.h"
#include "ui/export/PrintOutlineCommand.h"
#include "ui/export/VideoCommand.h"
#include "ui/help/ContextHelp.h"
#include "ui/import/CreditsChangedNotice.h"
#include "ui/import/ImportCreditsCommand.h"
#include "ui/import/UpdateCreditsCommand.h"
#include "ui/preview/PlaybackClock.h"
#include "ui/preview/RollPreview.h"
#include "ui/simulation/ProgressBox.h"
#include "ui/simulation/Simulation.h"
#include "ui/simulation/SimulationFrame.h"
#include "ui/style/NamedChoice.h"
#include "ui/tools/FitDurationCommand.h"
#include "ui/tools/PictureTools.h"
#include "ui/tools/VerticalOffsetTool.h"
#include "ui/view/MousePlacer.h"
#include "ui/view/SafeAreaGuides.h"
#include "ui/view/SelectionOutline.h"
#include "ui/view/SeparateViewWindow.h"
#include "ui/view/ViewBand.h"
#include "ui/view/ViewKeys.h"
#include "ui/view/ViewPicture.h"
#include "ui/view/ViewScrollBar.h"
#include "ui/view/WheelScroll.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QWindow>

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

namespace {

// The session keeps its copies and locks in folders of the program's own.
std::unique_ptr<ProjectSession> createSession(ProjectDocument &document, const MainFormServices &services,
                                              IntervalTimer &timer)
{
    const QDir state(services.stateFolder.isEmpty() ? defaultStateFolder() : services.stateFolder);
    return std::make_unique<ProjectSession>(document, SessionSetup{state.filePath(QStringLiteral("recovery")),
                                                                   state.filePath(QStringLiteral("locks")),
                                                                   timer, services.autosaveInterval});
}

} // namespace

MainForm::MainForm(const MainFormServices &services)
    : m_prompter(services.prompter), m_dialogs(services.dialogs), m_help(services.help),
      m_ownTimer(services.autosaveTimer ? nullptr : std::make_unique<EventLoopTimer>()),
      m_session(createSession(m_document, services,
                              services.autosaveTimer ? *services.autosaveTimer : *m_ownTimer)),
      m_composer(m_document.model()), m_viewComposition(m_document.model(), m_composer),
      m_settingsFile(services.settingsPath), m_recentFiles(m_settingsFile),
      m_fileDialog(services.dialogs, initialFileDialogName(), [this] { return m_document.path(); })
{
    setObjectName(QStringLiteral("MainForm"));
    m_settingsFile.setFailureReport([this](const QString &message) { m_prompter.warning(message); });
    // Before any control exists: assistive technology names choices by what they choose.
    installNamedChoices();
    // Fixed size: it can be minimised but not maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(programPicture(64)));

    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("windowContent"));
    applyFormBackground(central);
    createWindowScroller(central);
    m_status = createStatusLine(central);
    createViews(central);
    m_editor = services.createEditor(*this, central);

    m_settingsMenu = new SettingsMenu(m_document, m_prompter, m_fileDialog, this);
    m_menus = createMainMenus(menuBar(), m_settingsMenu->menu());
    m_fileCommands =
        std::make_unique<FileCommands>(m_document, *m_session, *m_editor, m_prompter, m_fileDialog,
                                       m_recentFiles, static_cast<ProjectWindow &>(*this));
    connectFileMenu();
    connectEditMenu();
    connectOutputCommands(services.printers);
    connectSettingsMenu();
    connectToolsAndHelp();
    connectCreditsCommands();
    connectViews();
    createSimulation();
    createPreview(services.previewClock);
    connectDocument();
    startUp();
}

MainForm::~MainForm() = default;

// The window's parts lie in an area that scrolls only where the screen is
// smaller than the window (display scaling on a small screen), so that
// nothing is ever out of reach.
void MainForm::createWindowScroller(QWidget *content)
{
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("centralWidget"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    applyFormBackground(m_scroller);
    applyFormBackground(m_scroller->viewport());
    m_scroller->setWidget(content);
    setCentralWidget(m_scroller);
    // However the keyboard focus arrives (Tab, a shortcut, a click), its control comes into sight.
    connect(qApp, &QApplication::focusChanged, m_scroller, [this](QWidget *, QWidget *now) {
        if (now && m_scroller->widget()->isAncestorOf(now))
            m_scroller->ensureWidgetVisible(now, 0, 0);
    });
}

void MainForm::createViews(QWidget *central)
{
    m_picture = new ViewPicture(central);
    m_scrollBar = createViewScrollBar(central);
    m_separateView = new SeparateViewWindow(this);
    applyFormBackground(m_separateView);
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
    connect(&m_document, &ProjectDocument::touchedChanged, this, &MainForm::updateFileMenu);
    connect(&m_document, &ProjectDocument::pathChanged, this, &MainForm::setCaption);
    connect(&m_document, &ProjectDocument::reset, this, &MainForm::projectReset);
    connect(&m_document, &ProjectDocument::loading, this, &MainForm::readingStarts);
    connect(&m_document, &ProjectDocument::saved, this, &MainForm::projectSaved);
    connect(&m_document.history(), &QUndoStack::indexChanged, this, &MainForm::updateEditMenu);
    connect(m_session.get(), &ProjectSession::readOnlyChanged, this, [this] {
        setCaption();
        updateFileMenu();
    });
    connect(m_session.get(), &ProjectSession::restored, this,
            [this](const QString &path) { showStatus(restoredStatusText(path)); });
    connect(m_session.get(), &ProjectSession::copyFailed, this, &MainForm::showStatus);
}

void MainForm::connectOutputCommands(Printers *printers)
{
    auto &window = static_cast<OutputWindow &>(*this);
    m_bmpCommands = std::make_unique<BmpCommands>(model(), m_composer, m_prompter, m_fileDialog, window);
    m_aviCommand =
        std::make_unique<AviCommand>(model(), m_composer, m_prompter, m_fileDialog, *m_fileCommands, window);
    m_videoCommand = std::make_unique<VideoCommand>(
        model(), m_composer, m_prompter, m_dialogs, m_fileDialog, *m_fileCommands, window,
        [this](const Delivery &delivery) {
            m_document.changeSettings(
                [&delivery](ProjectSettings &settings) { return settings.choose(delivery); },
                [](const ProjectSettings &) { return deliveryStepText(); });
        },
        m_settingsFile);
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
    connect(m_settingsMenu, &SettingsMenu::viewLayoutChanged, this, [this] {
        layOutView();
        redraw();
        m_editor->outputFormatChanged();
    });
    // The pan controls' speeds are counted at the delivery.
    connect(&m_document, &ProjectDocument::settingsChanged, this, [this](SettingChanges what) {
        if (what.testFlag(SettingChange::Delivery))
            m_editor->outputFormatChanged();
    });
    connect(m_settingsMenu, &SettingsMenu::backgroundChanged, this, [this] {
        clearViews();
        redraw();
    });
    connect(m_settingsMenu, &SettingsMenu::separateWindowToggled, this, &MainForm::setSeparateWindow);
}

void MainForm::connectToolsAndHelp()
{
    connect(m_menus.unhideAll, &QAction::triggered, this, [this] { m_editor->unhideAll(); });
    m_pictureTools = std::make_unique<PictureTools>(
        PictureTools::Services{model(), *m_editor, m_prompter, m_dialogs, m_help, this});
    createOffsetTool();
    connect(m_menus.pictureCrop, &QAction::triggered, this, &MainForm::openCropTool);
    connect(m_menus.pictureTransparent, &QAction::triggered, this, &MainForm::openTransparencyTool);
    connect(m_editor->tabs(), &QTabWidget::currentChanged, this, [this] {
        m_mousePlacer->disarm();
        checkActivePicture();
        // The outline shows the new tab's entity.
        activeView()->update();
    });
    // F1 opens the focused tab's topic; the menu's F1 opens the contents elsewhere.
    new ContextHelp(m_help, this);
    connect(m_menus.helpContents, &QAction::triggered, this, [this] { m_help.showContents(); });
    connect(m_menus.gettingStarted, &QAction::triggered, this,
            [this] { m_help.showTopic(helpTopics::gettingStarted); });
    connect(m_menus.helpSearch, &QAction::triggered, this, [this] { m_help.showSearch(); });
    connect(m_menus.about, &QAction::triggered, this, &MainForm::showAbout);
    // When the session ends the program closes without questions, and keeps the changes for the next start.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
        m_askOnClose = false;
        m_sessionEnding = true;
    });
}

void MainForm::connectCreditsCommands()
{
    // An import and a fit are each one step of the document.
    m_importCredits = std::make_unique<ImportCreditsCommand>(m_document, m_composer, m_prompter, m_dialogs,
                                                             m_fileDialog, this);
    m_fitDuration = std::make_unique<FitDurationCommand>(
        model(), m_composer, m_dialogs, this,
        [this](const FitResult &fit) { m_document.apply(fitRollEdit(model(), fit)); });
    // Like the editor's Apply, they change nothing while the roll plays.
    const auto run = [this](auto command) {
        if (isSimulationPlaying())
            return;
        if (const QString done = command(); !done.isEmpty())
            showStatus(done);
    };
    connect(m_menus.importCredits, &QAction::triggered, this,
            [this, run] { run([this] { return m_importCredits->importCredits(); }); });
    connectCreditsUpdate();
    connect(m_menus.fitDuration, &QAction::triggered, this,
            [this, run] { run([this] { return m_fitDuration->fitDuration(); }); });
}

void MainForm::connectCreditsUpdate()
{
    m_updateCredits = std::make_unique<UpdateCreditsCommand>(m_document, m_prompter);
    m_creditsNotice = new CreditsChangedNotice(m_scroller->widget());
    // Like an import, it changes nothing while the roll plays.
    const auto update = [this] {
        if (isSimulationPlaying())
            return;
        m_creditsNotice->hide();
        if (const QString done = m_updateCredits->updateCredits(); !done.isEmpty())
            showStatus(done);
    };
    connect(m_menus.updateCredits, &QAction::triggered, this, update);
    connect(m_creditsNotice, &CreditsChangedNotice::updateRequested, this, update);
    // The link comes with a project and goes with an import, an update or their undoing.
    const auto linkChanged = [this] {
        const std::optional<CreditsLink> &link = model().creditsLink;
        m_menus.updateCredits->setEnabled(link.has_value());
        m_creditsNotice->watch(link ? link->file : QString());
    };
    connect(&m_document, &ProjectDocument::creditsLinkChanged, this, linkChanged);
    connect(&m_document, &ProjectDocument::reset, this, linkChanged);
}

void MainForm::createOffsetTool()
{
    // Each Apply of the offset is a step of its own.
    m_offsetTool = std::make_unique<VerticalOffsetTool>(
        *this, *m_editor, this,
        [this](const std::vector<EntityMove> &moves) { m_document.apply(moveEntitiesEdit(model(), moves)); });
    connect(m_menus.verticalOffset, &QAction::triggered, this, [this] { m_offsetTool->open(); });
}

void MainForm::connectViews()
{
    FileCommands *commands = m_fileCommands.get();
    for (ViewPicture *view : {m_picture, m_separateView->picture()})
        connect(view, &ViewPicture::filesDropped, this,
                [commands](const QStringList &files) { commands->openDropped(files); });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainForm::scrollChanged);
    // The separate window's scroll bar moves the view; it follows the main one in scrollChanged.
    connect(m_separateView->scrollBar(), &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_separateView, &SeparateViewWindow::closeRefused, this, [this] { setSeparateWindow(false); });
    m_mousePlacer = new MousePlacer(
        *this, *m_editor, [this] { scrollChanged(scrollPosition()); }, this);
    m_mousePlacer->addView(m_picture);
    m_mousePlacer->addView(m_separateView->picture());
    m_wheel = new WheelScroll(this, [this](int rotation) { scrollByWheel(rotation); });
    m_wheel->addViewScroller(m_picture);
    m_wheel->addViewScroller(m_scrollBar);
    m_selectionOutline = std::make_unique<SelectionOutline>([this] { return selectedEntityAreas(); });
    m_safeAreaGuides = std::make_unique<SafeAreaGuides>([this]() -> std::optional<SafeAreas> {
        if (!m_menus.safeAreas->isChecked())
            return std::nullopt;
        return viewSafeAreas(model().settings);
    });
    for (ViewPicture *view : {m_picture, m_separateView->picture()}) {
        view->addOverlay(m_selectionOutline.get());
        view->addOverlay(m_safeAreaGuides.get());
        // A band drawn for another screen's pixel ratio is drawn anew.
        connect(view, &ViewPicture::bandOutdated, this, &MainForm::repaintView);
    }
    connect(m_menus.outlineSelection, &QAction::toggled, this, [this] { activeView()->update(); });
    connect(m_menus.safeAreas, &QAction::toggled, this, [this] { activeView()->update(); });
    m_scrollBar->setAccessibleName(tr("View position"));
    m_separateView->scrollBar()->setAccessibleName(tr("View position"));
    connectViewKeys();
}

// Over the views the keys scroll as they are; over the entity lists, whose
// own keys move through their rows, with Alt held.
void MainForm::connectViewKeys()
{
    m_viewKeys = new ViewKeyScroll([this](ViewStep step) { scrollByKey(step); }, this);
    for (ViewPicture *view : {m_picture, m_separateView->picture()})
        m_viewKeys->addScroller(view, Qt::NoModifier);
    for (QListWidget *list : m_editor->tabs()->findChildren<QListWidget *>())
        m_viewKeys->addScroller(list, ViewKeyScroll::listModifier);
}

void MainForm::createSimulation()
{
    auto *frame = m_simulationFrame = new SimulationFrame(nullptr);
    m_editor->addSimulationControls(frame);
    m_simulation = new Simulation(model(), m_prompter, *this, *frame, this);
    addWheelScrollsView(frame->progress());
    for (QWidget *window : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_separateView)}) {
        auto *key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, &MainForm::endSimulation);
        m_endSimulationKeys.push_back(key);
    }
}

void MainForm::createPreview(PlaybackClock *clock)
{
    if (!clock) {
        m_steadyClock = std::make_unique<SteadyPlaybackClock>();
        clock = m_steadyClock.get();
    }
    m_preview = std::make_unique<RollPreview>(
        RollPreview::Services{m_document, m_composer, *clock, this, [this] { endSimulation(); }});
    connect(m_menus.preview, &QAction::triggered, this, [this] { m_preview->open(); });
    connect(m_simulationFrame->previewButton(), &QPushButton::clicked, this, [this] { m_preview->open(); });
}

void MainForm::simulationActiveChanged()
{
    // Only a simulation that starts stops the preview: one that ends because the
    // preview starts must not stop it again.
    if (m_simulation->isActive() && m_preview)
        m_preview->pause();
    for (QShortcut *key : m_endSimulationKeys)
        key->setEnabled(m_simulation->isActive());
    updateEditMenu();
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
    else
        m_session->offerLeftCopies(completeNewProjectDefaults(m_settingsFile), m_prompter);
}

void MainForm::keepChangesForNextStart()
{
    m_session->writeCopyNow();
}

ViewPicture *MainForm::activeView() const
{
    return separateWindowOn() ? m_separateView->picture() : m_picture;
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

void MainForm::layOutView()
{
    const int rows = viewHeight(model().settings);
    const bool separate = separateWindowOn();
    if (separate) {
        m_separateView->setViewHeight(rows);
        m_separateView->showView();
    } else {
        m_separateView->hide();
    }
    m_picture->setVisible(!separate);
    m_scrollBar->setVisible(!separate);

    const MainFormLayout layout = mainFormLayout(separate ? 0 : rows);
    m_picture->setGeometry(layout.view);
    m_scrollBar->setGeometry(layout.scrollBar);
    m_editor->tabs()->setGeometry(layout.tabs);
    m_status->setGeometry(layout.status);
    // The notice of a changed credits list lies over the top of the view, or of the tabs while the view is
    // apart.
    if (m_creditsNotice) {
        const QRect band = separate ? layout.tabs : layout.view;
        m_creditsNotice->setGeometry(band.left(), band.top(), band.width(),
                                     m_creditsNotice->sizeHint().height());
    }
    m_scroller->widget()->setFixedSize(layout.client);
    fitToScreen();
}

void MainForm::fitToScreen()
{
    const QSize client = m_scroller->widget()->size();
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    const QScreen *shownOn = screen();
    if (!shownOn) {
        m_scroller->setFixedSize(client);
        setFixedSize(client.width(), client.height() + menuHeight);
        return;
    }
    const QRect available = shownOn->availableGeometry();
    const QSize frame = windowFrameExtent(*this);
    const QSize room(available.width() - frame.width(), available.height() - frame.height() - menuHeight);
    const QSize fitted = fittedClientSize(client, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_scroller->setFixedSize(fitted);
    setFixedSize(fitted.width(), fitted.height() + menuHeight);
    keepOnScreen(*this, available);
}

void MainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown, the window knows its frame and its screen; it follows the screen from now on.
    fitToScreen();
    if (QWindow *window = windowHandle(); window && !m_followsScreen) {
        m_followsScreen = true;
        connect(window, &QWindow::screenChanged, this, [this] {
            fitToScreen();
            repaintView();
        });
    }
}

void MainForm::contentChanged()
{
    m_lastStep = std::exchange(m_stepEntities, {});
    // As after an Apply: a text field, picture or shape that a step of its own stored comes into view.
    if (m_lastStep.size() == 1) {
        const EntitySlot entity = m_lastStep.front();
        const std::optional<int> top = model().topRow(entity.kind, entity.slot);
        if (top && entity.kind != EntityKind::PanControl)
            m_revealV = *top;
    }
    redraw();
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

void MainForm::redraw()
{
    // While the roll plays the view has the look of the video: no page guides.
    const bool pageGuides = !m_simulation->isPlaying();
    applyComposition(m_composer.compose({.pageGuides = pageGuides}));
    m_viewComposition.modelComposed(pageGuides);
    repaintView();
}

void MainForm::applyComposition(const CompositionResult &result)
{
    m_separateView->scrollBar()->setMaximum(result.scrollMaximum);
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
    QImage &band = view->band(QSize(modelWidth, viewHeight(model().settings)), view->pixelRatio());
    m_bandPainter.draw(m_viewComposition, scrollPosition(), model().settings, m_simulation->isPlaying(),
                       band);
    view->setBandTop(scrollPosition());
    // The roll plays as the video shows it, without marks.
    view->setOverlaysShown(!m_simulation->isPlaying());
    view->repaint();
}

void MainForm::clearViews()
{
    const QColor background = colourToQColor(backgroundColour(model().settings));
    m_picture->clear(background);
    m_separateView->picture()->clear(background);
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
    const QSignalBlocker blocker(m_separateView->scrollBar());
    m_separateView->scrollBar()->setValue(position);
    showStatus(QStringLiteral("    ") + QString::number(position));
    repaintView();
}

void MainForm::scrollByWheel(int rotation)
{
    setScrollPosition(
        wheelScrollPosition(scrollPosition(), rotation, m_scrollBar->minimum(), m_scrollBar->maximum()));
}

void MainForm::scrollByKey(ViewStep step)
{
    setScrollPosition(steppedScrollPosition(scrollPosition(), step, viewHeight(model().settings),
                                            m_scrollBar->minimum(), m_scrollBar->maximum()));
}

std::vector<QRect> MainForm::selectedEntityAreas() const
{
    if (!m_menus.outlineSelection->isChecked())
        return {};
    const auto kind = static_cast<EntityKind>(m_editor->tabs()->currentIndex());
    if (kind < EntityKind::TextMode || kind > EntityKind::PanControl)
        return {};
    return entityAreas(model(), m_composer.lastResult(), kind, m_editor->currentSlot(kind));
}

void MainForm::setSeparateWindow(bool on)
{
    m_settingsMenu->separateWindow()->setChecked(on);
    writeSeparateWindow(m_settingsFile, on);
    clearViews();
    layOutView();
    redraw();
}

// ---- Outputs

void MainForm::outputStarts()
{
    // The output needs the model image for itself.
    endSimulation();
    m_preview->pause();
    m_viewHeld = true;
}

void MainForm::outputFinished(const CompositionResult &viewComposition)
{
    m_viewHeld = false;
    applyComposition(viewComposition);
    m_viewComposition.modelComposed(true);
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
    // A project open read-only is saved only under another name.
    m_menus.save->setEnabled(m_document.isModified() && !m_session->isReadOnly());
    m_menus.newProject->setEnabled(m_document.isTouched());
    m_menus.saveAs->setEnabled(m_document.isTouched());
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
    m_separateView->scrollBar()->setEnabled(enabled);
}

void MainForm::currentEntityChanged()
{
    // The editor may show entities before the window has its menus.
    if (m_settingsMenu)
        activeView()->update();
}

bool MainForm::followsListSelection() const
{
    return m_menus.followSelection && m_menus.followSelection->isChecked();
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
    QString caption = captionFor(m_document.path());
    if (m_session->isReadOnly())
        caption += tr(" (read-only)");
    setWindowTitle(caption);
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
    for (ViewPicture *view : {m_picture, m_separateView->picture()}) {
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
    m_document.newProject(completeNewProjectDefaults(m_settingsFile));
    showStatus(newProjectStatusText());
}

void MainForm::openProject(const QString &path)
{
    endSimulation();
    const NewProjectDefaults defaults = completeNewProjectDefaults(m_settingsFile);
    const std::optional<LoadResult> opened = m_session->open(path, defaults, m_prompter);
    setBusy(false);
    if (!opened) {
        // Another program has it open and the user did not want it read-only: nothing changes.
        showStatus(loadCancelledStatusText(projectFilePath(path)));
        return;
    }
    const LoadResult &result = *opened;
    if (!result.loaded) {
        // A project that cannot be read leaves an empty new project, as if
        // the reading had started from one.
        m_document.newProject(defaults);
        showStatus(loadCancelledStatusText(result.path));
        return;
    }
    // A restored copy said so already.
    if (!m_document.isModified())
        showStatus(loadedStatusText(result.path));
}

void MainForm::readingStarts(const QString &path)
{
    showStatus(loadingStatusText(path));
    setBusy(true);
    // Shows the status line before a long read; the user's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A new project, or one read from a file: the editor starts from its defaults
// and its lists, and the view shows the project's first content near its top.
void MainForm::projectReset()
{
    m_stepEntities.clear();
    m_lastStep.clear();
    m_editor->applyNewProjectDefaults(m_document.editorDefaults());
    m_editor->forgetCurrentEntities();
    m_editor->rebuildLists();
    m_revealV = -1;
    layOutView();
    applyComposition(m_composer.compose(ComposeOptions::view()));
    m_viewComposition.modelComposed(true);
    const int modelTop = m_composer.lastResult().modelTop;
    setScrollPosition(modelTop > loadScrollMargin ? modelTop - loadScrollMargin : 0);
    repaintView();
    m_editor->cancelEditing();
    // A project read from a file shows the first entity of each kind and goes among the recent files.
    if (!m_document.path().isEmpty()) {
        m_editor->selectFirstRows();
        if (m_recentFiles.add(m_document.path()))
            showRecentFiles();
    }
    setCaption();
    updateFileMenu();
}

void MainForm::projectSaved(const QString &path)
{
    if (m_recentFiles.add(path))
        showRecentFiles();
    showStatus(projectSavedStatusText(path));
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
    // The user saved or dropped the changes; at the desktop session's end nobody was asked.
    if (m_sessionEnding)
        m_session->writeCopyNow();
    else
        m_session->closeCleanly();
    m_separateView->hide();
    event->accept();
}

} // namespace quillaby
