#pragma once

#include "host/Instance.h"
#include "platform/aax/AAX_IEffectGUI.h"

namespace qlm::host {

/// An instance's window, open for as long as this lives. Main thread; one at a time for each instance.
/// Parameter changes reach it through the platform's run loop.
class Editor {
public:
    /// Both arguments outlive the editor. Throws Error if the plug-in has no view to show.
    Editor(Instance& instance, AAX_IViewContainer& container);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

private:
    Instance& mInstance;
    std::unique_ptr<AAX_IEffectGUI> mGUI;
};

} // namespace qlm::host
