#include "platform/aax/AAX_CPacketDispatcher.h"

#include <bit>

AAX_CPacketDispatcher::Packet
AAX_CPacketDispatcher::GenerateSingleValuePacket(const AAX_IParameter& parameter) {
    if (bool isOn = false; parameter.GetValueAsBool(&isOn))
        return isOn ? 1 : 0;
    float value = 0;
    parameter.GetValueAsFloat(&value);
    return std::bit_cast<Packet>(value);
}

void AAX_CPacketDispatcher::RegisterPacket(std::string id, AAX_CFieldIndex field, Generator generate) {
    mRoutes[std::move(id)] = {field, generate};
}

void AAX_CPacketDispatcher::Dispatch(const AAX_IParameter& parameter, AAX_IController& controller) {
    const auto found = mRoutes.find(parameter.Identifier());
    if (found == mRoutes.end())
        return;
    // Reading and posting in one step keeps a port from ending on the older of two racing values.
    const std::scoped_lock lock(mPosting);
    const Packet packet = found->second.generate(parameter);
    controller.PostPacket(found->second.field, &packet, sizeof packet);
}
