/*
 * Builds Edit values from a CreditsModel without changing it; ProjectDocument::apply later pushes
 * each one as a single undo step. Imports put new text modes and fields in the lowest free slots.
 * Updating linked credits works on a model copy: it removes the marked fields, plans the import
 * twice around moving the rows below, then merges the removals and moves into the import's
 * changes. The fit, offset and unhide edits read records through recordAt and withTopRow.
 */
#include "Edits.h"

#include "model/RowOrder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstddef>
#include <utility>

namespace quillaby {

namespace {

// The lowest free slots of a kind, as many as asked for while there are any.
std::vector<int> freeSlots(const CreditsModel &model, EntityKind kind, std::size_t count)
{
    std::vector<int> slots;
    // Slots run from 1 to the kind's capacity, and fewer than count come back when the table is
    // nearly full: capacity 5 with slots 2 and 4 live and count 3 gives {1, 3, 5}.
    for (int slot = 1; slot <= CreditsModel::capacity(kind) && slots.size() < count; ++slot) {
        if (!model.isLive(kind, slot))
            slots.push_back(slot);
    }
    return slots;
}

// The slot of the text mode an imported text field names: the project's own
// (the lowest slot of that id), or the first the import makes.
int importedModeSlot(const CreditsModel &model, const ImportPlan &plan, const std::vector<int> &newModeSlots,
                     const QString &id)
{
    // A nonzero slot is taken as the project's own mode; 0 falls through to the plan's new modes.
    if (const int existing = model.findTextMode(id))
        return existing;
    // newModes[i] goes to newModeSlots[i], the same pairing importCreditsEdit uses, so a mode that
    // got no free slot never matches.
    for (std::size_t i = 0; i < plan.newModes.size() && i < newModeSlots.size(); ++i) {
        if (plan.newModes[i].id == id)
            return newModeSlots[i];
    }
    // Neither the project nor the plan has the id, so the field keeps 0 as its text mode.
    return 0;
}

// Each hidden live entry becomes a copy with hide cleared; visible entries add nothing.
template <typename Table>
void addShown(const Table &table, EntityKind kind, std::vector<EntityChange> &changes)
{
    for (int slot : table.liveSlots()) {
        if (!table[slot].hide)
            continue;
        auto shown = table[slot];
        shown.hide = false;
        changes.push_back({kind, slot, EntityRecord(std::move(shown))});
    }
}

// The live text field slots in orderedSlots order that carry a credit mark.
std::vector<int> markedFields(const CreditsModel &model)
{
    std::vector<int> slots;
    for (int slot : orderedSlots(model, EntityKind::TextField)) {
        if (model.textFields[slot].credit != CreditMark::None)
            slots.push_back(slot);
    }
    return slots;
}

// Each marked field becomes a change that keeps everything but its mark, so the fields of an
// earlier link stay as plain fields.
void addUnmarked(const CreditsModel &model, std::vector<EntityChange> &changes)
{
    for (int slot : markedFields(model)) {
        TextField field = model.textFields[slot];
        field.credit = CreditMark::None;
        changes.push_back({EntityKind::TextField, slot, EntityRecord(std::move(field))});
    }
}

// This text is translated in the quillaby::Edits context, unlike the QStringLiteral step names the
// other edits use.
QString updateText(const char *text)
{
    return QCoreApplication::translate("quillaby::Edits", text);
}

QString noLinkMessage()
{
    return updateText("The project has no credits linked to a spreadsheet. Import credits first.");
}

// The marked fields as the update finds them: where they start and end, the
// text modes they use and their rows of text in row order.
struct LinkedFields
{
    // The marked field slots, in the order markedFields gives.
    std::vector<int> slots;
    // Both start at the link's start, so with no marked fields the span is empty at that row.
    int top = 0;
    int bottom = 0;
    // The text mode id of each credit part, starting from the link's ids.
    std::array<QString, creditPartCount> modeIds;
    std::vector<LaidOutField> laidOut;
};

LinkedFields linkedFields(const CreditsModel &model, TextModeMetrics &fonts)
{
    LinkedFields fields;
    fields.slots = markedFields(model);
    fields.modeIds = model.creditsLink->modeIds;
    fields.top = model.creditsLink->start;
    fields.bottom = fields.top;
    std::array<bool, creditPartCount> seen{};
    for (std::size_t index = 0; index < fields.slots.size(); ++index) {
        const TextField &field = model.textFields[fields.slots[index]];
        // A field whose text mode slot is not live counts as zero height and does not set its
        // part's id.
        const TextMode *mode =
            model.textModes.isLive(field.textmode) ? &model.textModes[field.textmode] : nullptr;
        const int height = mode ? textBlockHeight(field.text, textFormat(*mode), fonts.metricsOf(*mode)) : 0;
        // The first field replaces the link's start. For example, fields at v 100 (height 30) and
        // v 140 (height 20) give top 100 and bottom 160.
        fields.top = index == 0 ? field.v : std::min(fields.top, static_cast<int>(field.v));
        fields.bottom = index == 0 ? field.v + height : std::max(fields.bottom, field.v + height);
        // Only marked fields get here, since markedFields drops CreditMark::None.
        const std::size_t part = *partOfCreditMark(field.credit);
        // The first field of a part that has a live mode decides that part's id; later fields of
        // the part leave it.
        if (mode && !seen[part]) {
            fields.modeIds[part] = mode->id;
            seen[part] = true;
        }
        fields.laidOut.push_back({field.v, field.text, static_cast<CreditPart>(part)});
    }
    return fields;
}

// What lies from the row below the old fields down moves by the difference in height.
std::optional<QString> moveRowsBelow(CreditsModel &model, int bottom, int difference,
                                     std::vector<EntityChange> &changes)
{
    // A zero difference moves nothing and cannot be refused.
    if (difference == 0)
        return std::nullopt;
    VerticalOffsetRequest request;
    // All four kinds are offered, and the request takes text like the offset boxes, so the row and
    // offset are formatted as strings.
    request.kinds = {true, true, true, true};
    request.firstV = QString::number(bottom);
    request.offset = QString::number(difference);
    const VerticalOffsetPlan offset = planVerticalOffset(model, request);
    if (offset.refusal)
        return offset.refusal;
    const Edit moved = moveEntitiesEdit(model, offset.moves);
    // The moves go into the working copy at once, so the second planImport sees the rows below in
    // their new places.
    writeChanges(model, moved.changes);
    changes.insert(changes.end(), moved.changes.begin(), moved.changes.end());
    return std::nullopt;
}

} // namespace

Edit importCreditsEdit(const CreditsModel &model, const ImportPlan &plan,
                       const std::optional<CreditsLink> &link)
{
    Edit edit{QStringLiteral("Import Credits"), {}, link};
    // The old marks are cleared first, so with a link only the new fields end up marked.
    if (link)
        addUnmarked(model, edit.changes);
    // With fewer free slots than planned modes, the extra modes are left out.
    const std::vector<int> modeSlots = freeSlots(model, EntityKind::TextMode, plan.newModes.size());
    for (std::size_t i = 0; i < modeSlots.size(); ++i)
        edit.changes.push_back({EntityKind::TextMode, modeSlots[i], EntityRecord(plan.newModes[i])});

    // Layout fields past the last free slot are dropped, since fieldSlots may be shorter than the
    // layout.
    const std::vector<int> fieldSlots = freeSlots(model, EntityKind::TextField, plan.layout.fields.size());
    for (std::size_t i = 0; i < fieldSlots.size(); ++i) {
        const LaidOutField &laidOut = plan.layout.fields[i];
        TextField field;
        field.v = static_cast<std::int16_t>(laidOut.v);
        field.text = laidOut.text;
        // plan.modeIds is indexed by credit part.
        const QString &id = plan.modeIds[static_cast<std::size_t>(laidOut.part)];
        field.textmode = static_cast<std::int16_t>(importedModeSlot(model, plan, modeSlots, id));
        // Without a link the new fields stay unmarked.
        if (link)
            field.credit = creditMarkOfPart(static_cast<std::size_t>(laidOut.part));
        edit.changes.push_back({EntityKind::TextField, fieldSlots[i], EntityRecord(std::move(field))});
    }
    return edit;
}

Edit fitRollEdit(const CreditsModel &model, const FitResult &fit)
{
    // The fit is applied to a copy, and each touched slot's record is read back from it.
    CreditsModel after = model;
    applyFit(after, fit);
    std::vector<std::pair<EntityKind, int>> touched;
    for (const PanSpeed &speed : fit.after)
        touched.emplace_back(EntityKind::PanControl, speed.slot);
    for (const EntityMove &move : fit.moves)
        touched.emplace_back(move.kind, move.slot);
    if (fit.hold)
        touched.emplace_back(EntityKind::PanControl, fit.hold->slot);

    Edit edit{QStringLiteral("Fit Roll to Duration"), {}, std::nullopt};
    std::vector<std::pair<EntityKind, int>> done;
    for (const auto &[kind, slot] : touched) {
        // A slot named twice, such as a pan control that is both re-timed and moved, yields one
        // change.
        if (std::find(done.begin(), done.end(), std::pair(kind, slot)) != done.end())
            continue;
        done.emplace_back(kind, slot);
        // A slot that is not live after the fit adds no change.
        if (std::optional<EntityRecord> record = recordAt(after, kind, slot))
            edit.changes.push_back({kind, slot, std::move(record)});
    }
    return edit;
}

Edit moveEntitiesEdit(const CreditsModel &model, const std::vector<EntityMove> &moves)
{
    Edit edit{QStringLiteral("Vertical Offset"), {}, std::nullopt};
    for (const EntityMove &move : moves) {
        // Moves of slots that are not live are skipped; the rest keep every value but their top
        // row.
        if (const std::optional<EntityRecord> record = recordAt(model, move.kind, move.slot))
            edit.changes.push_back({move.kind, move.slot, withTopRow(*record, move.v)});
    }
    return edit;
}

std::variant<CreditsUpdate, QString> updateCreditsEdit(const CreditsModel &model,
                                                       const std::vector<CreditSection> &sections,
                                                       TextModeMetrics &fonts)
{
    if (!model.creditsLink)
        return noLinkMessage();
    // Measured on the model as it is, before any change.
    const LinkedFields old = linkedFields(model, fonts);

    // The update is worked out on a copy without the old fields.
    CreditsModel updated = model;
    std::vector<EntityChange> removals;
    for (int slot : old.slots)
        removals.push_back({EntityKind::TextField, slot, std::nullopt});
    // Only the copy loses the old fields, so planImport sees their slots and rows as free.
    writeChanges(updated, removals);

    ImportOptions options = importOptionsOf(*model.creditsLink);
    // The new list starts at the top of the old fields, not at the stored link start.
    options.start = old.top;
    options.modeIds = old.modeIds;
    // The height of the new list decides how far the rows below move.
    const auto measured = planImport(updated, sections, options, fonts);
    if (const auto *refusal = std::get_if<QString>(&measured))
        return *refusal;
    std::vector<EntityChange> moves;
    // Rows from the old bottom down move by the new bottom minus the old bottom. For example, old
    // bottom 400 and new bottom 460 move everything from row 400 down by 60.
    if (auto refusal = moveRowsBelow(updated, old.bottom,
                                     std::get<ImportPlan>(measured).layout.bottom - old.bottom, moves))
        return *refusal;
    // The list is planned again on the moved copy, because the first plan was made before the rows
    // below moved.
    const auto planned = planImport(updated, sections, options, fonts);
    if (const auto *refusal = std::get_if<QString>(&planned))
        return *refusal;
    const ImportPlan &plan = std::get<ImportPlan>(planned);

    CreditsLink link = *model.creditsLink;
    link.start = old.top;
    link.modeIds = plan.modeIds;
    CreditsUpdate update;
    // The import is built on the copy, so the removed fields' slots count as free and can be taken
    // again.
    update.edit = importCreditsEdit(updated, plan, link);
    update.edit.text = updateText("Update Credits from Spreadsheet");
    // A slot the new fields take again is changed once, by the new field.
    for (const EntityChange &removal : removals) {
        const bool retaken = std::any_of(
            update.edit.changes.begin(), update.edit.changes.end(), [&](const EntityChange &change) {
                return change.kind == removal.kind && change.slot == removal.slot;
            });
        if (!retaken)
            update.edit.changes.push_back(removal);
    }
    // The moves go last, after the import's changes and the leftover removals.
    update.edit.changes.insert(update.edit.changes.end(), moves.begin(), moves.end());
    // The row differences compare the old fields' laid-out rows with the new layout's.
    update.rows = creditRowChanges(creditRows(old.laidOut), creditRows(plan.layout.fields));
    return update;
}

std::variant<CreditsUpdate, QString> updateLinkedCreditsEdit(const CreditsModel &model,
                                                             TextModeMetrics &fonts)
{
    if (!model.creditsLink)
        return noLinkMessage();
    // A read failure returns its message, and no edit is built.
    const auto read = readLinkedCredits(*model.creditsLink);
    if (const auto *failure = std::get_if<QString>(&read))
        return *failure;
    return updateCreditsEdit(model, std::get<std::vector<CreditSection>>(read), fonts);
}

Edit unhideAllEdit(const CreditsModel &model)
{
    Edit edit{QStringLiteral("Unhide All"), {}, std::nullopt};
    // Kinds go in this order, so the changes list all text fields before any picture.
    addShown(model.textFields, EntityKind::TextField, edit.changes);
    addShown(model.pictures, EntityKind::Picture, edit.changes);
    addShown(model.shapes, EntityKind::Shape, edit.changes);
    addShown(model.panControls, EntityKind::PanControl, edit.changes);
    return edit;
}

} // namespace quillaby
