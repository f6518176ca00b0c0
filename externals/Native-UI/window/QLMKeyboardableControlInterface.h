#pragma once

#include <string>

#include "externals/Native-UI/model/QLMParameter.h"
#include "platform/ui/View.h"

namespace qlm {

/// A view that can hold the keyboard focus. Each answer tells whether the key was used.
class QLMKeyboardableControlInterface : public ui::View {
public:
    using View::View;

    /// Shows the number that is being typed.
    virtual void setTransientStringValue(const std::string& typed) = 0;
    /// Takes the number that has been typed.
    virtual void setStringValue(const std::string& /*typed*/) {}
    [[nodiscard]] virtual bool acceptsTransientStringBuffers() const = 0;
    virtual bool incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) = 0;
    virtual bool toggleBooleanControl() = 0;
    /// One beat of a tapped tempo.
    virtual bool tap() = 0;
};

} // namespace qlm
