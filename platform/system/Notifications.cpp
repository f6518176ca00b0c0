#include "platform/system/Notifications.h"

#include <map>
#include <memory>
#include <string>

namespace qlm::sys {
namespace {

struct Observation {
    std::string name;
    const void* object;
    Observer observer;
};

struct Center {
    std::map<uint64_t, std::shared_ptr<Observation>> observations;
    uint64_t lastId = 0;
};

/// Never destroyed: tokens with static storage may outlast any destructor of ours.
Center& center() {
    static Center* const shared = std::make_unique<Center>().release();
    return *shared;
}

/// The observer is destroyed only once the map is whole again, since it may own further tokens.
void cancelObservation(uint64_t id) {
    const auto removed = center().observations.extract(id);
}

} // namespace

Token observe(std::string_view name, const void* object, Observer observer) {
    const uint64_t id = ++center().lastId;
    center().observations[id] =
        std::make_shared<Observation>(Observation{std::string(name), object, std::move(observer)});
    return {cancelObservation, id};
}

void postNotification(std::string_view name, const void* object) {
    const auto& observations = center().observations;
    const uint64_t newest = center().lastId;
    for (auto next = observations.begin(); next != observations.end() && next->first <= newest;) {
        const auto [id, observation] = *next;
        if (observation->name == name && (!observation->object || observation->object == object))
            observation->observer(object);
        next = observations.upper_bound(id);
    }
}

} // namespace qlm::sys
