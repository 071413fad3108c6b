/*
 * Implements the main-window test fixture. It starts the real MainForm with scripted and recording
 * services, finds and triggers its menu actions, reads its status label and scroll bar, and copies
 * fixture projects into the temporary folder. It also makes model changes through the document as
 * commands would. Every helper except the setting-file ones dereferences form, so start or
 * startWith must run first; TearDown checks that every scripted answer was used before the window
 * is destroyed.
 */
#include "WindowFixture.h"

#include "FileBytes.h"

#include <QAccessible>
#include <QFile>
#include <QTimer>

namespace quillaby::testing {

QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    // findChildren also returns controls of dialogs parented to this window, so the first check
    // keeps only those whose top-level window is this one.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Hidden on their own (not with a tab page that is not shown), the keyboard never reaches them.
        if (control->window() != window || !(control->focusPolicy() & Qt::TabFocus) || control->isHidden())
            continue;
        // The text box inside a spin box or a choice hands its focus to that control, which is named.
        if (control->focusProxy())
            continue;
        const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        // Only a missing interface or a name that is blank after trimming counts; each such
        // control is listed as "objectName (ClassName)".
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << control->objectName() + QStringLiteral(" (") + control->metaObject()->className() +
                           u')';
    }
    return unnamed;
}

void WindowTest::TearDown()
{
    // A leftover scripted answer means the test expected a prompt or file choice that never came.
    EXPECT_EQ(prompter.unansweredScript(), 0) << "scripted answers left over";
    EXPECT_EQ(dialogs.unansweredScript(), 0) << "scripted file choices left over";
    // The window is destroyed here, while every service it was given by reference still exists.
    form.reset();
}

QString WindowTest::settingsText() const
{
    return QString::fromUtf8(readFileBytes(settingsPath()));
}

void WindowTest::writeSettings(const QString &text) const
{
    ASSERT_TRUE(writeFileBytes(settingsPath(), text.toUtf8()));
}

MainForm &WindowTest::start()
{
    // Before ownership leaves with the returned unique_ptr, the factory keeps a non-owning pointer
    // in editor so tests can read and set the fake's state.
    return startWith([this](EditorHost &, QWidget *parent) {
        auto fake = std::make_unique<FakeEditor>(parent);
        editor = fake.get();
        return std::unique_ptr<EditorPanel>(std::move(fake));
    });
}

MainFormServices WindowTest::services(const EditorFactory &createEditor)
{
    // A test can set helpViewer to replace the recording help.
    HelpViewer &shownHelp = helpViewer ? *helpViewer : help;
    // The aggregate takes its members in declaration order; the state folder and the autosave
    // timer are set afterwards.
    MainFormServices services{prompter,     dialogs,   shownHelp,   settingsPath(),
                              createEditor, &printers, previewClock};
    services.stateFolder = stateFolder.path();
    services.autosaveTimer = &autosaveTimer;
    return services;
}

MainForm &WindowTest::startWith(const EditorFactory &createEditor)
{
    form = std::make_unique<MainForm>(services(createEditor));
    form->show();
    return *form;
}

QAction *WindowTest::action(const QString &name) const
{
    auto *found = form->findChild<QAction *>(name);
    // A non-fatal check, so a missing action returns null and the caller decides what to do.
    EXPECT_NE(found, nullptr) << "no menu item " << name.toStdString();
    return found;
}

void WindowTest::click(const QString &name) const
{
    QAction *item = action(name);
    // An ASSERT in a void helper returns only from this helper, not from the test that called it.
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled()) << name.toStdString() << " is disabled";
    item->trigger();
}

void WindowTest::clickExport(const QString &name,
                             const std::function<bool(ExportProgressWindow &)> &step) const
{
    QTimer timer;
    // A zero-interval timer fires each time the event loop runs. Here that happens only while the
    // export runs events during click. step is offered the window on every tick until it returns
    // true. The timer is local and ends with this function.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *window = form->findChild<ExportProgressWindow *>();
        if (window && window->isVisible() && step && step(*window))
            timer.stop();
    });
    timer.start();
    click(name);
    EXPECT_EQ(form->findChild<ExportProgressWindow *>(), nullptr)
        << "the progress window outlives the export";
    EXPECT_TRUE(form->isEnabled());
}

QString WindowTest::status() const
{
    return form->findChild<QLabel *>(QStringLiteral("Label1"))->text();
}

QScrollBar *WindowTest::scrollBar() const
{
    return form->centralWidget()->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
}

QString WindowTest::copyFixture(const QString &fixture, const QString &name)
{
    const QString target = path(name);
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(QUILLABY_TEST_FIXTURES "/") + fixture, target));
    return target;
}

void WindowTest::openThroughDialog(const QString &projectPath)
{
    // The file choice must be scripted before the click, because the open command asks the dialogs
    // for a path while it runs.
    dialogs.scriptFile(projectPath);
    click(QStringLiteral("menuOpen"));
}

// A step that leaves the model as it was, as a change made and made back by hand.
void WindowTest::changeProject()
{
    // The settings callback changes nothing and returns true, so the document records a step
    // labelled "Change" and counts as modified.
    form->document().changeSettings([](ProjectSettings &) { return true; },
                                    [](const ProjectSettings &) { return QStringLiteral("Change"); });
}

void WindowTest::markUnmodified()
{
    const QString saved =
        form->document().path().isEmpty() ? path(QStringLiteral("unmodified.qby")) : form->document().path();
    // A nullopt result means the save succeeded, which also leaves the document unmodified.
    ASSERT_EQ(form->document().save(saved), std::nullopt);
}

void WindowTest::setHidden(EntityKind kind, int slot, bool hide) const
{
    std::optional<EntityRecord> record = recordAt(form->model(), kind, slot);
    ASSERT_TRUE(record.has_value());
    std::visit(
        [hide](auto &entity) {
            // The requires-expression is checked at compile time: entity types with a hide member
            // get it set, and others are passed back unchanged.
            if constexpr (requires { entity.hide; })
                entity.hide = hide;
        },
        *record);
    form->document().changeEntities(QStringLiteral("Hide"), {{kind, slot, record}});
}

void WindowTest::removeAll(EntityKind kind) const
{
    std::vector<EntityChange> removals;
    // Each live slot gets a change with no record, and all of them go into one step labelled
    // "Remove".
    for (int slot : form->model().liveSlots(kind))
        removals.push_back({kind, slot, std::nullopt});
    form->document().changeEntities(QStringLiteral("Remove"), removals);
}

bool WindowTest::modified() const
{
    return form->document().isModified();
}

} // namespace quillaby::testing
