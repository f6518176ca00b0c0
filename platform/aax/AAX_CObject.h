#pragma once

/// The base of everything that a bundle makes for a host. While one lives the bundle must stay loaded.
class AAX_CObject {
public:
    AAX_CObject();
    AAX_CObject(const AAX_CObject&) = delete;
    AAX_CObject& operator=(const AAX_CObject&) = delete;
    virtual ~AAX_CObject();

    /// Whether any object of this bundle is alive.
    [[nodiscard]] static bool AnyAlive();
};
