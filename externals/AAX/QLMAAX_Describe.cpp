/*
 * Tells the host what a product is and how to make its objects. GetEffectDescriptions describes
 * one effect with a component for each stem pair, and each component gets the fields of the
 * context, its properties and the callbacks that fit its channel counts. The callbacks and
 * factories registered here keep references to the product description, so it has to outlive the
 * registration and the instances made from it.
 */
#include "externals/AAX/QLMAAX_Describe.h"

#include "externals/AAX/QLMAAX_Algorithm.h"
#include "externals/AAX/QLMAAX_DirectData.h"
#include "externals/AAX/QLMAAX_Parameters.h"

namespace qlm {

namespace {

using Layout = QLMAAX_ContextLayout;

constexpr const char* kManufacturerName = "Quelmar";
constexpr AAX_CTypeID kManufacturerID = AAX_FourCharCode("ZVKR");
constexpr uint32_t kPackageVersion = 1;
constexpr const char* kTransportNodeName = "DemoMIDITrnsprt";
constexpr uint32_t kAllMIDIChannels = 0xFFFF;

// The highest byte comes first: 0x41424344 gives "ABCD".
std::string textOf(AAX_CTypeID code) {
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
            static_cast<char>(code)};
}

// Built from the two codes alone, so two products with the same product ID would get the same
// effect ID.
std::string effectID(const QLMProductDescription& product) {
    return "com." + textOf(kManufacturerID) + "." + textOf(product.productID);
}

// Each field is declared by its index in the layout, which the callbacks use to find it again. The
// sizes have to match the types kept there, since buildInstance constructs its objects straight
// into the private fields.
void declareFields(const Layout& layout, AAX_IComponentDescriptor& component) {
    component.AddAudioIn(layout.audioIn);
    component.AddAudioOut(layout.audioOut);
    component.AddAudioBufferLength(layout.bufferLength);
    component.AddSampleRate(layout.sampleRate);

    component.AddDataInPort(Layout::kBypass, Layout::kValueSize, AAX_eDataInPortType_Unbuffered);
    component.AddPrivateData(Layout::kPrevBypass, Layout::kValueSize);
    // The two bypass values take the first fields, so pid 0 gets field 2 and pid 5 gets field 7.
    for (int pid = 0; pid < layout.parameterCount; ++pid)
        component.AddDataInPort(Layout::port(pid), Layout::kValueSize, AAX_eDataInPortType_Unbuffered);

    component.AddPrivateData(layout.resetMeter, Layout::kValueSize);
    component.AddPrivateData(layout.latency, Layout::kValueSize);
    component.AddPrivateData(layout.meteringResult, Layout::kMeteringResultSize);
    component.AddPrivateData(layout.inputList, Layout::kListHolderSize);
    component.AddPrivateData(layout.outputList, Layout::kListHolderSize);
    // Without tempo follow, the layout gives this index to the DSP holder, so a declaration here
    // would claim the same field twice.
    if (layout.hasTransport)
        component.AddMIDINode(layout.transport, AAX_eMIDINodeType_Transport, kTransportNodeName,
                              kAllMIDIChannels);
    component.AddPrivateData(layout.dspHolder, Layout::kDSPHolderSize);
}

void addProperties(const QLMProductDescription& product, const QLMStemPair& stems,
                   AAX_IPropertyMap& properties) {
    properties.AddProperty(AAX_eProperty_ManufacturerID, kManufacturerID);
    properties.AddProperty(AAX_eProperty_ProductID, product.productID);
    if (product.tempoFollow)
        properties.AddProperty(AAX_eProperty_UsesTransport, 1);
    properties.AddProperty(AAX_eProperty_CanBypass, 1);
    properties.AddProperty(AAX_eProperty_InputStemFormat, stems.input);
    properties.AddProperty(AAX_eProperty_OutputStemFormat, stems.output);
    properties.AddProperty(AAX_eProperty_PlugInID_Offline, product.offlineID);
}

// Does nothing unless the stem pair has exactly these channel counts, so of the three calls for a
// pair at most one registers callbacks. `std::cref` keeps bind_front from storing a copy of the
// description.
template <uint32_t In, uint32_t Out>
void addCallbacksIfMatching(const QLMProductDescription& product, const QLMStemPair& stems,
                            AAX_IPropertyMap& properties, AAX_IComponentDescriptor& component) {
    if (AAX_StemChannelCount(stems.input) != In || AAX_StemChannelCount(stems.output) != Out)
        return;
    properties.AddProperty(AAX_eProperty_PlugInID_Native, stems.typeID);
    component.AddProcessProc_Native(
        std::bind_front(QLMAAX_AlgorithmProcessFunction<In, Out>, std::cref(product)), &properties,
        std::bind_front(QLMAAX_AlgorithmInitFunction<In, Out>, std::cref(product)));
}

AAX_Result describeEffect(AAX_ICollection& collection, const QLMProductDescription& product) {
    AAX_IEffectDescriptor* effect = collection.NewDescriptor();
    AAX_IComponentDescriptor* component = effect ? effect->NewComponentDescriptor() : nullptr;
    if (!component)
        return AAX_ERROR_NULL_OBJECT;

    for (const char* name : product.names)
        effect->AddName(name);
    for (const AAX_EPlugInCategory category : product.categories)
        effect->AddCategory(category);
    // One component descriptor serves all pairs in turn. Clear empties it after each AddComponent,
    // or the next pair's fields would be piled on top of the last one's.
    for (const QLMStemPair& stems : product.stemPairs) {
        DescribeAlgorithmComponent(product, stems, component);
        effect->AddComponent(component);
        component->Clear();
    }

    effect->AddProcPtr([&product] { return QLMAAX_Parameters::Create(product); },
                       kAAX_ProcPtrID_Create_EffectParameters);
    // A product that names no window factory gets none registered.
    if (product.createGUI)
        effect->AddProcPtr(product.createGUI, kAAX_ProcPtrID_Create_EffectGUI);
    effect->AddProcPtr([&product] { return QLMAAX_DirectData::Create(product); },
                       kAAX_ProcPtrID_Create_EffectDirectData);
    return collection.AddEffect(effectID(product).c_str(), effect);
}

} // namespace

AAX_Result GetEffectDescriptions(AAX_ICollection* collection, const QLMProductDescription& product) {
    const AAX_Result result = describeEffect(*collection, product);
    collection->SetManufacturerName(kManufacturerName);
    for (const char* name : product.names)
        collection->AddPackageName(name);
    collection->SetPackageVersion(kPackageVersion);
    return result;
}

void DescribeAlgorithmComponent(const QLMProductDescription& product, const QLMStemPair& stems,
                                AAX_IComponentDescriptor* component) {
    declareFields(Layout(product), *component);
    AAX_IPropertyMap* properties = component->NewPropertyMap();
    if (!properties)
        return;

    // The shared properties go in first, because addCallbacksIfMatching hands this map over
    // together with the callbacks.
    addProperties(product, stems, *properties);
    addCallbacksIfMatching<1, 1>(product, stems, *properties, *component);
    addCallbacksIfMatching<1, 2>(product, stems, *properties, *component);
    addCallbacksIfMatching<2, 2>(product, stems, *properties, *component);
}

} // namespace qlm
