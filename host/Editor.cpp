#include "host/Editor.h"

#include "host/Error.h"

namespace qlm::host {

Editor::Editor(Instance& instance, AAX_IViewContainer& container)
    : mInstance(instance),
      mGUI(createObject<AAX_IEffectGUI>(instance.plugIn(), kAAX_ProcPtrID_Create_EffectGUI)) {
    const Error noView(instance.plugIn().identity.names.front() + " has no window to show");
    if (!mGUI || mGUI->Initialize(&instance.controller(), &instance.effect()) != AAX_SUCCESS)
        throw noView;

    // Listening starts first, so that no change slips in behind the view's first look at the values.
    instance.echoes().setReceiver([this](AAX_CParamID id) { mGUI->ParameterUpdated(id); });
    if (mGUI->SetViewContainer(&container) != AAX_SUCCESS) {
        instance.echoes().setReceiver({});
        throw noView;
    }
}

Editor::~Editor() {
    mInstance.echoes().setReceiver({});
    mGUI->SetViewContainer(nullptr);
}

} // namespace qlm::host
