#include "EditorTab.h"

#include "ColourLabel.h"
#include "EditorHost.h"
#include "EditorTexts.h"
#include "EditorWidgets.h"
#include "EntityList.h"
#include "document/ProjectDocument.h"
#include "model/CreditsModel.h"
#include "model/Prompter.h"
#include "platform/desktop/HelpViewer.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/help/ContextHelp.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quillaby {

namespace {

// A double-click shows its entity this far below the top of the view.
constexpr int viewTargetMargin = 100;

} // namespace

EditorTab::EditorTab(EntityKind kind, EditorContext &context) : m_kind(kind), m_context(context)
{
    buildPage();
    connectControls();
}

EditorTab::~EditorTab() = default;

void EditorTab::buildPage()
{
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("tabPage_%1").arg(index()));
    ContextHelp::setTopic(m_page, helpTopic(m_kind));
    m_list = new EntityList(m_kind);

    const QString array = QStringLiteral("_%1").arg(index());
    m_new = pushButton(QStringLiteral("cmdNew") + array, QStringLiteral("&New"));
    m_apply = pushButton(QStringLiteral("cmdApply") + array, QStringLiteral("&Apply"));
    m_delete = pushButton(QStringLiteral("cmdDelete") + array, QStringLiteral("&Delete"));
    m_cancel = pushButton(QStringLiteral("cmdCancel") + array, QStringLiteral("&Cancel"));
    m_help = pushButton(QStringLiteral("cmdHelp") + array, QStringLiteral("&Help"));

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton *button : {m_new, m_apply, m_delete, m_cancel, m_help})
        buttons->addWidget(button);
    buttons->addStretch(1);

    m_listRow = new QHBoxLayout;
    m_listRow->setSpacing(8);
    m_listRow->addWidget(m_list, 1);
    m_boxRows = new QVBoxLayout;
    m_boxRows->setSpacing(4);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addLayout(m_listRow, 1);
    left->addLayout(m_boxRows);

    auto *page = new QHBoxLayout(m_page);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(8);
    page->addLayout(left, 1);
    page->addLayout(buttons);

    enableControls(false);
}

void EditorTab::connectControls()
{
    connect(this, &EditorTab::editStateChanged, this, &EditorTab::enableControls);
    connect(m_new, &QPushButton::clicked, this, &EditorTab::newEntity);
    connect(m_apply, &QPushButton::clicked, this, &EditorTab::apply);
    connect(m_delete, &QPushButton::clicked, this, &EditorTab::remove);
    connect(m_cancel, &QPushButton::clicked, this, &EditorTab::cancel);
    connect(m_help, &QPushButton::clicked, this, &EditorTab::showHelp);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &EditorTab::rowSelected);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &EditorTab::bringIntoView);
    connect(m_list, &EntityList::revealRequested, this, &EditorTab::bringIntoView);
    connect(&host().document(), &ProjectDocument::changed, this, [this](EntityKind kind, int slot) {
        if (kind == m_kind)
            entityChanged(slot);
    });
    // Whoever made the step (a fit, an import, an update, undo or redo), boxes that are not
    // being edited show the entity as it now is, so that Apply never writes back older values.
    connect(&host().document(), &ProjectDocument::contentChanged, this, &EditorTab::showCurrentAgain);
}

void EditorTab::addBoxRow(QHBoxLayout *row)
{
    m_boxRows->addLayout(row);
}

void EditorTab::addBesideList(QWidget *control)
{
    m_listRow->addWidget(control, 0, Qt::AlignTop);
}

void EditorTab::setBoxOrder(const std::vector<QWidget *> &boxes)
{
    std::vector<QWidget *> order{m_list};
    order.insert(order.end(), boxes.begin(), boxes.end());
    order.insert(order.end(), {m_new, m_apply, m_delete, m_cancel, m_help});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QPushButton *EditorTab::placeByMouseButton(const QString &name, const QString &tip,
                                           const PlacementBoxes &boxes)
{
    m_placeByMouse = pushButton(name, QStringLiteral("set by mouse"), tip);
    m_placementBoxes = boxes;
    connect(m_placeByMouse, &QPushButton::clicked, this, [this] { host().placeByMouse(index()); });
    return m_placeByMouse;
}

void EditorTab::showPlacedPosition(const PlacedPosition &position)
{
    const std::pair<QLineEdit *, std::optional<int>> values[] = {{m_placementBoxes.v, position.v},
                                                                 {m_placementBoxes.h, position.h},
                                                                 {m_placementBoxes.h2, position.h2},
                                                                 {m_placementBoxes.width, position.width},
                                                                 {m_placementBoxes.height, position.height}};
    for (const auto &[box, value] : values) {
        if (box && value)
            box->setText(QString::number(*value));
    }
}

QString EditorTab::vBoxText() const
{
    return m_placementBoxes.v ? m_placementBoxes.v->text() : QString();
}

void EditorTab::setPlaceByMouseEnabled(bool enabled)
{
    if (m_placeByMouse)
        m_placeByMouse->setEnabled(enabled);
}

const CreditsModel &EditorTab::model() const
{
    return m_context.host.document().model();
}

// ---- The edit state

void EditorTab::setEditState(bool on)
{
    m_editing = on;
    Q_EMIT editStateChanged(on);
    if (on)
        host().showStatus(editingStatusText());
    host().editStateChanged();
}

void EditorTab::enableControls(bool editing)
{
    m_list->setEnabled(!editing);
    m_apply->setEnabled(editing);
    m_delete->setEnabled(!editing && m_list->count() > 0);
    m_new->setEnabled(!editing);
    m_cancel->setEnabled(editing);
}

void EditorTab::boxChanged(const std::function<bool()> &differs)
{
    if (!tracking().isOn())
        return;
    if (m_currentSlot <= 0 || differs())
        setEditState(true);
}

void EditorTab::watch(QLineEdit *box, std::function<bool()> differs)
{
    connect(box, &QLineEdit::textChanged, this,
            [this, differs = std::move(differs)] { boxChanged(differs); });
}

void EditorTab::watch(QComboBox *choice, std::function<bool()> differs)
{
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, differs = std::move(differs)] { boxChanged(differs); });
}

void EditorTab::watch(QAbstractButton *box, std::function<bool()> differs)
{
    connect(box, &QAbstractButton::toggled, this,
            [this, differs = std::move(differs)] { boxChanged(differs); });
}

void EditorTab::watch(QButtonGroup *options, std::function<bool()> differs)
{
    connect(options, &QButtonGroup::idToggled, this, [this, differs = std::move(differs)](int, bool checked) {
        if (checked)
            boxChanged(differs);
    });
}

void EditorTab::watchHide(QCheckBox *hide)
{
    connect(hide, &QCheckBox::toggled, this, [this] {
        if (tracking().isOn())
            setEditState(true);
    });
}

void EditorTab::chooseLabelColour(ColourLabel *label)
{
    const std::optional<Colour> chosen = host().dialogs().chooseColour(label->colour());
    if (!chosen || !tracking().isOn())
        return;
    if (*chosen != label->colour() || m_currentSlot <= 0) {
        setEditState(true);
        label->setColour(*chosen);
    }
}

// ---- Showing entities

void EditorTab::setCurrentSlot(int slot)
{
    if (slot == m_currentSlot)
        return;
    m_currentSlot = slot;
    host().currentEntityChanged();
}

void EditorTab::show(int slot)
{
    if (slot > 0) {
        showEntity(slot);
        return;
    }
    m_apply->setEnabled(false);
    prepareNewEntity();
}

void EditorTab::rowSelected()
{
    if (!tracking().isOn())
        return;
    showSelectedRow();
    if (host().followsListSelection())
        bringIntoView();
}

void EditorTab::showSelectedRow()
{
    const TrackingPause pause(tracking());
    // With no row selected (a Ctrl+click took the highlight away) there is no current entity.
    setCurrentSlot(std::max(m_list->selectedSlot(), 0));
    // A row picked in the view may be selected while the tab edits; Delete waits for its end.
    if (!isEditing())
        m_delete->setEnabled(m_currentSlot > 0);
    show(m_currentSlot);
}

void EditorTab::selectAndShow(int slot)
{
    {
        const TrackingPause pause(tracking());
        if (!m_list->selectSlot(slot))
            return;
    }
    showSelectedRow();
}

void EditorTab::selectFirstRow()
{
    if (m_list->count() > 0)
        selectAndShow(m_list->slotAt(0));
}

void EditorTab::forgetCurrentEntity()
{
    setCurrentSlot(0);
    m_rowAtNew = 0;
    m_slotAtNew = 0;
}

void EditorTab::showCurrentAgain()
{
    if (isEditing() || m_currentSlot <= 0)
        return;
    // An entity that went leaves the row that Delete would leave; its old record is never shown.
    if (!model().isLive(m_kind, m_currentSlot)) {
        selectNear(m_currentRowPosition);
        m_delete->setEnabled(m_currentSlot > 0);
        return;
    }
    const TrackingPause pause(tracking());
    show(m_currentSlot);
}

void EditorTab::entityChanged(int slot)
{
    const TrackingPause pause(tracking());
    const int selected = m_list->selectedSlot();
    m_changedRowPosition = m_list->positionOf(slot);
    if (slot == m_currentSlot)
        m_currentRowPosition = m_changedRowPosition;
    if (m_changedRowPosition >= 0)
        m_list->removeSlot(slot);
    if (model().isLive(m_kind, slot)) {
        m_list->addRow(model(), slot);
        if (selected == slot)
            m_list->selectSlot(slot);
    }
}

void EditorTab::showChange(int slot)
{
    if (model().isLive(m_kind, slot))
        selectAndShow(slot);
    else
        selectNear(m_changedRowPosition);
    m_delete->setEnabled(!isEditing() && m_currentSlot > 0);
}

void EditorTab::selectNear(int position)
{
    if (m_list->count() == 0) {
        setCurrentSlot(0);
        return;
    }
    const TrackingPause pause(tracking());
    m_list->setSelectedPosition(std::clamp(position, 0, m_list->count() - 1));
    setCurrentSlot(m_list->selectedSlot());
    show(m_currentSlot);
}

void EditorTab::bringIntoView()
{
    if (!tracking().isOn())
        return;
    const std::optional<int> target = viewTarget();
    if (!target || *target < 0)
        return;
    host().setScrollPosition(*target <= viewTargetMargin ? 0 : *target - viewTargetMargin);
}

std::optional<int> EditorTab::viewTarget() const
{
    if (m_currentSlot <= 0)
        return std::nullopt;
    return model().topRow(m_kind, m_currentSlot);
}

// ---- Commands

void EditorTab::newEntity()
{
    const TrackingPause pause(tracking());
    m_rowAtNew = m_list->selectedPosition();
    m_slotAtNew = std::max(m_list->selectedSlot(), 0);
    m_list->setSelectedPosition(-1);
    setCurrentSlot(0);
    show(0);
    setEditState(true);
    host().showStatus(newEntityStatusText(m_kind));
}

void EditorTab::cancel()
{
    setEditState(false);
    if (m_currentSlot > 0 && m_list->positionOf(m_currentSlot) >= 0) {
        selectAndShow(m_currentSlot);
    } else if (m_slotAtNew > 0 && m_list->positionOf(m_slotAtNew) >= 0) {
        // Back to the entity that was current before New, wherever its row stands now.
        selectAndShow(m_slotAtNew);
    } else if (m_rowAtNew > 0 && m_rowAtNew < m_list->count()) {
        selectAndShow(m_list->slotAt(m_rowAtNew));
    } else {
        const TrackingPause pause(tracking());
        setCurrentSlot(0);
        show(0);
    }
    host().showStatus(cancelledStatusText());
}

void EditorTab::showHelp()
{
    host().help().showTopic(helpTopic(m_kind));
}

void EditorTab::apply()
{
    if (host().isSimulationPlaying())
        return;
    TrackingPause pause(tracking());
    if (const std::optional<QString> message = refusal()) {
        host().prompter().warning(*message);
        return;
    }
    if (m_currentSlot < 1) {
        const std::optional<int> free = model().freeSlot(m_kind);
        if (!free) {
            host().prompter().warning(CreditsModel::tableFullMessage(m_kind));
            return;
        }
        setCurrentSlot(*free);
    }
    const int slot = m_currentSlot;
    host().document().storeEntity(slot, recordToStore());
    pause.end();

    selectAndShow(slot);
    setEditState(false);
    host().showStatus(storedStatusText());
}

void EditorTab::remove()
{
    if (host().isSimulationPlaying() || m_currentSlot <= 0)
        return;
    const TrackingPause pause(tracking());
    if (const std::optional<QString> message = deleteRefusal()) {
        host().prompter().warning(*message);
        return;
    }
    if (host().prompter().ask({MessageIcon::Question, Buttons::YesNo, deleteQuestion(m_kind)}) != Answer::Yes)
        return;
    host().document().removeEntity(m_kind, m_currentSlot);
    selectNear(m_changedRowPosition);
    setEditState(false);
}

std::optional<QString> EditorTab::deleteRefusal() const
{
    return std::nullopt;
}

void EditorTab::rebuildList()
{
    const TrackingPause pause(tracking());
    m_list->rebuild(model());
}

void EditorTab::applyDefaults(const EditorDefaults &) {}

} // namespace quillaby
