/*
 * Runs the roll fit and turns its result into per-slot changes for one document step. fitRollEdit
 * calls fitRollToDuration; fitChanges then applies the result to a model copy and reads back each
 * touched slot.
 */
#include "FitRollEdit.h"

#include <algorithm>
#include <utility>

namespace quillaby {

QString fitRollStepText()
{
    return QStringLiteral("Fit Roll to Duration");
}

std::vector<EntityChange> fitChanges(const CreditsModel &model, const FitResult &fit)
{
    CreditsModel after = model;
    applyFit(after, fit);
    std::vector<std::pair<EntityKind, int>> touched;
    for (const PanSpeed &speed : fit.after)
        touched.emplace_back(EntityKind::PanControl, speed.slot);
    for (const EntityMove &move : fit.moves)
        touched.emplace_back(move.kind, move.slot);
    if (fit.hold)
        touched.emplace_back(EntityKind::PanControl, fit.hold->slot);

    std::vector<EntityChange> changes;
    std::vector<std::pair<EntityKind, int>> done;
    for (const auto &entity : touched) {
        // Each pan control or moved entity is listed once, even when the fit names it twice.
        if (std::find(done.begin(), done.end(), entity) != done.end())
            continue;
        done.push_back(entity);
        // A slot that is not live after the fit stays in the list as a change with no record.
        changes.push_back({entity.first, entity.second, recordAt(after, entity.first, entity.second)});
    }
    return changes;
}

std::variant<FitEdit, QString> fitRollEdit(const FitSource &source, const FitRequest &request)
{
    auto fitted = fitRollToDuration(source, request);
    if (auto *refusal = std::get_if<QString>(&fitted))
        return *refusal;
    FitEdit edit{std::get<FitResult>(std::move(fitted)), {}};
    edit.changes = fitChanges(source.model, edit.result);
    return edit;
}

} // namespace quillaby
