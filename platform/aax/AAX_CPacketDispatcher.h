#pragma once

#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IParameter.h"

#include <mutex>

/// Sends the values of parameters to their ports in the real-time context.
class AAX_CPacketDispatcher {
public:
    /// The four bytes that go to a port.
    using Packet = uint32_t;
    using Generator = Packet (*)(const AAX_IParameter&);

    /// A boolean as an `int32_t` 0 or 1, anything else as a `float`.
    static Packet GenerateSingleValuePacket(const AAX_IParameter& parameter);

    void RegisterPacket(std::string id, AAX_CFieldIndex field, Generator generate);
    /// Posts the parameter's present value, if it has a packet.
    void Dispatch(const AAX_IParameter& parameter, AAX_IController& controller);

private:
    struct Route {
        AAX_CFieldIndex field;
        Generator generate;
    };

    std::map<std::string, Route, std::less<>> mRoutes;
    std::mutex mPosting;
};
