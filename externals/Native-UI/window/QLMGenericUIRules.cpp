// What a parameter's value does to the other cells.

#include "externals/Native-UI/window/QLMGenericUI.h"

#include "externals/Native-UI/window/QLMRangeControl.h"

#include <cmath>

namespace qlm {
namespace {

// Of the holds that dim a cell.
constexpr int kPowerPriority = 0;
constexpr int kClumpPriority = 5;
constexpr int kCellPriority = 10;

} // namespace

// Takes the value in effect, which for a linked follower may differ from the one reported. The
// steps below set and release their holds alike, so they have to run on every report, not just
// when something switches on.
void QLMGenericUI::handleSideEffectsOfUpdatedControl(QLMParameterControl& cell, float value) {
    const QLMParameter& parameter = cell.parameter();
    applyScope(cell, value);
    applyDimming(parameter, value);
    applyDisablesAndHides(parameter, value);

    updateScalarIndicatorForControl(cell);
    for (QLMParameterControl* influenced : cellsNamed(parameter.scalarExfluences))
        updateScalarIndicatorForControl(*influenced);

    schedulePresetCheck();
}

// Names without a cell are dropped silently, so the result can be shorter than the list.
std::vector<QLMParameterControl*> QLMGenericUI::cellsNamed(const QLMNames& names) const {
    std::vector<QLMParameterControl*> cells;
    for (const std::string& name : names)
        if (QLMParameterControl* cell = parameterControlWithCodename(name))
            cells.push_back(cell);
    return cells;
}

void QLMGenericUI::applyScope(const QLMParameterControl& cell, float value) {
    // Anything that truncates to zero is off: 0.9 is off, 1 is on.
    const bool off = std::trunc(value) == 0;
    if (cell.parameter().scope == QLMScope::kGlobal) {
        for (QLMClumpView* view : mClumpViews)
            view->setDimmed(off, kPowerPriority);
    } else if (cell.parameter().scope == QLMScope::kClump) {
        // Needs a cell that sits in a clump view, as the pointer is not tested.
        cell.clumpView()->setDimmed(off, kClumpPriority);
    }
}

// Highlights and dims are opposites. For a rule value of 2, a parameter at 2 frees the highlighted
// cells and dims those under dims; at 1 it is the other way round.
void QLMGenericUI::applyDimming(const QLMParameter& parameter, float value) {
    for (const QLMValueRule& rule : parameter.highlights)
        for (QLMParameterControl* cell : cellsNamed(rule.names))
            cell->setDimmed(rule.value != value, kCellPriority, parameter.codesafeName);

    for (const QLMValueRule& rule : parameter.dims) {
        bool foundCell = false; // Names of clumps count only before the first name of a cell.
        for (const std::string& name : rule.names) {
            // A cell is looked up first, so it wins over a clump of the same name.
            if (QLMParameterControl* cell = parameterControlWithCodename(name)) {
                cell->setDimmed(rule.value == value, kCellPriority, parameter.codesafeName);
                foundCell = true;
            } else if (QLMClumpView* view = foundCell ? nullptr : clumpViewWithCodename(name)) {
                view->setDimmed(rule.value == value, kClumpPriority);
            }
        }
    }
}

// The position in the list is the value that triggers it: disables[2] blocks its cells at exactly
// 2 and releases them at 1 or 2.5. Hides work the same way.
void QLMGenericUI::applyDisablesAndHides(const QLMParameter& parameter, float value) {
    for (size_t index = 0; index < parameter.disables.size(); ++index) {
        const bool disabled = static_cast<float>(index) == value;
        for (QLMParameterControl* cell : cellsNamed(parameter.disables[index])) {
            cell->primaryControl().setPreventInteraction(disabled);
            // A range cell has a second control, which has to be blocked along with the first.
            if (QLMRangeControl* range = cell->range())
                range->primaryControl().setPreventInteraction(disabled);
        }
    }
    for (size_t index = 0; index < parameter.hides.size(); ++index)
        for (QLMParameterControl* cell : cellsNamed(parameter.hides[index]))
            cell->setHidden(static_cast<float>(index) == value);
}

void QLMGenericUI::updateScalarIndicatorForControl(QLMParameterControl& cell) {
    if (!mDescription.scalarIndicator)
        return;
    // No result from the callback leaves the indicator as it last stood.
    if (const auto bar = mDescription.scalarIndicator(cell.parameter().pid, mValues.all()))
        cell.updateScalarIndicatorWithValue(bar->length, bar->offset, true, false);
}

} // namespace qlm
