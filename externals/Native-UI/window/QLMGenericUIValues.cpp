// How values travel between the host, the cells and the sketch.

#include "externals/Native-UI/window/QLMGenericUI.h"

#include "externals/Native-UI/window/QLMRangeControl.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace {

// Seconds
constexpr double kSketchPushInterval = 0.01666;
constexpr double kGearFlashInterval = 1;

} // namespace

void QLMGenericUI::updateParameterKeyed(int64_t pid, float value) {
    QLMParameterControl* cell = parameterControlWithPid(pid);
    if (!cell || !mValues.has(pid))
        return;
    value = coerceParameter(mConfig.table(), pid, value);
    watchForLinkSwitchedOff(cell->parameter(), value, mValues[pid]);
    updateMemoizedValue(cell->parameter(), value);
    showValueInEffect(*cell);
    handleSideEffectsOfUpdatedControl(*cell, mValues.inEffect(pid));
    propagateLinkForPid(pid);
}

void QLMGenericUI::updateParameterNamed(std::string_view codename, float value) {
    for (const QLMParameter* parameter : mConfig.parameters())
        if (parameter->codesafeName == codename)
            updateParameterKeyed(parameter->pid, value);
}

void QLMGenericUI::notifyParameter(int64_t pid, float value) {
    const QLMParameter* parameter = mConfig.parameterForPid(pid);
    if (!parameter || !mValues.has(pid) || !std::isfinite(value))
        return;
    value = parameter->restrictValue(value);
    // Memoised first, for a host that echoes from within the call.
    updateMemoizedValue(*parameter, parameter->spec->coerce(value));
    if (mDelegate)
        mDelegate->updatedParameterKeyed(*this, pid, value);
}

void QLMGenericUI::notifyChangedParameters(std::span<const float> values) {
    for (int64_t pid = 0; mValues.has(pid) && pid < std::ssize(values); ++pid)
        if (values[pid] != mValues[pid])
            notifyParameter(pid, values[pid]);
}

void QLMGenericUI::setParameterValuePairs(const std::map<std::string, float>& valuesByName) {
    for (const auto& [name, value] : valuesByName)
        if (const QLMParameter* parameter = mConfig.parameterForCodename(name))
            notifyParameter(parameter->pid, value);
}

void QLMGenericUI::resetInitialValues() {
    for (const QLMParameterControl* cell : mCells)
        notifyParameter(cell->parameter().pid, cell->parameter().initialValue);
}

void QLMGenericUI::applyCalculatedParameterDictionaryResult(const QLMParameterSketch::Conversion& values) {
    for (const auto& [pid, value] : values)
        if (const QLMParameterControl* cell = parameterControlWithPid(pid);
            !cell || !cell->primaryControl().isDisabled())
            notifyParameter(pid, value);
}

void QLMGenericUI::handleParameterControlUpdated(QLMParameterControl& cell) {
    const int64_t pid = cell.parameter().pid;
    const float value = cell.floatValue();
    if (!mValues.has(pid))
        return;

    // The followers go first, so that no block is heard with their old values.
    if (mValues[pid] > 0 && value < 1)
        copyLeadersToFollowers(linksSwitchedBy(cell.parameter()));
    notifyParameter(pid, value);

    for (const auto& [own, partner, rule] : mDescription.partners)
        if (own == pid && rule(value, mValues[partner]) != mValues[partner])
            notifyParameter(partner, rule(value, mValues[partner]));
}

void QLMGenericUI::updateMemoizedValue(const QLMParameter& parameter, float value) {
    if (!mValues.set(parameter.pid, value))
        return;
    if (mSketch)
        mSketchSpeedLim.fireWithLimit(kSketchPushInterval, [this] { sendMemoizedPValuesToSketch(); });
    potentiallySaveToUndoRedoStack();

    const bool outOfSight = parameter.clump->clumpType == QLMClumpType::kAdvanced &&
                            !mDrawers->isAdvancedVisible() && !mDrawers->isPresetsVisible();
    if (outOfSight)
        mAdvFlashLim.fireWithLimit(kGearFlashInterval, [this] { mPowerBox.gear()->flash(); });
}

void QLMGenericUI::sendMemoizedPValuesToSketch() {
    const auto update = mValues.takeUpdate();
    mSketch->updateWithParameterValues(update.values, update.changes, true);
}

void QLMGenericUI::hasScalarMeterUpdateForPid(QLMParameterSketch&, int64_t pid, float value, bool clipFlag) {
    if (QLMParameterControl* cell = parameterControlWithPid(pid))
        cell->updateScalarIndicatorWithValue(cell->parameter().percentageFromFloatValue(value), 0, false,
                                             clipFlag);
}

void QLMGenericUI::showValueInEffect(QLMParameterControl& cell) {
    cell.setFloatValue(mValues.inEffect(cell.parameter().pid));
    if (QLMRangeControl* range = cell.range())
        range->updateRangeAnimated(true);
}

/// A follower's cell shows what the sound is made with, whichever way its leader or its link has moved.
void QLMGenericUI::propagateLinkForPid(int64_t pid) {
    for (const QLMParameterLink& link : mDescription.links)
        if (link.leader == pid || link.toggle == pid)
            if (QLMParameterControl* follower = parameterControlWithPid(link.follower))
                showValueInEffect(*follower);
}

/// A link that the host switches off on its own hands its leaders' values on. One that goes off as part of a
/// whole state, when the window opens or a session is restored, must not, and is told by its followers being
/// reported in the same pass. What the window itself sends is memoised before it is echoed, and so is no
/// switch here.
void QLMGenericUI::watchForLinkSwitchedOff(const QLMParameter& parameter, float value, float was) {
    if (mDescription.links.empty())
        return;
    if (!parameter.links.empty() && was > 0 && value < 1)
        mJustUnlinked.push_back(&parameter);
    mJustReported.insert(parameter.pid);

    mPendingEndOfReports = sys::callAfter(0, [this] {
        const auto reported = std::exchange(mJustReported, {});
        for (const QLMParameter* toggle : std::exchange(mJustUnlinked, {})) {
            const auto links = linksSwitchedBy(*toggle);
            if (std::ranges::none_of(links,
                                     [&](const auto& link) { return reported.contains(link.follower); }))
                copyLeadersToFollowers(links);
        }
    });
}

std::vector<QLMParameterLink> QLMGenericUI::linksSwitchedBy(const QLMParameter& toggle) const {
    std::vector<QLMParameterLink> links;
    for (const QLMParameterControl* leader : cellsNamed(toggle.links))
        for (const QLMParameterLink& link : mDescription.links)
            if (link.toggle == toggle.pid && link.leader == leader->parameter().pid)
                links.push_back(link);
    return links;
}

void QLMGenericUI::copyLeadersToFollowers(std::span<const QLMParameterLink> links) {
    for (const auto& [toggle, leader, follower] : links) {
        if (mValues[follower] == mValues[leader])
            continue;
        if (mDelegate)
            mDelegate->discretelyInteractedWithParameterKeyed(*this, follower);
        notifyParameter(follower, mValues[leader]);
    }
}

} // namespace qlm
