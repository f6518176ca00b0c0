/*
 * Records a bundle's description of itself as one AAX_SPlugIn. The recorders form a tree of
 * collection, effects, components and property maps, in which each parent owns the children it
 * hands out. Data moves up by copy when a child is added, so a child must be filled in before
 * that. AAXRecordPlugIn moves the result out, and the tree then goes away.
 */
#include "platform/aax/AAX_PlugInRecord.h"

#include <deque>

// Each recorder is only ever handed descriptors that it made itself, hence the downcasts.
namespace {

using Kind = AAX_SField::Kind;

struct PropertyRecorder final : AAX_IPropertyMap {
    // A property added twice keeps the later value.
    void AddProperty(AAX_EProperty property, uint32_t value) override { properties[property] = value; }

    std::map<AAX_EProperty, uint32_t> properties;
};

// Builds up one component at a time. Describing a field again replaces its earlier entry, and only
// data-in ports and private data record a size.
struct ComponentRecorder final : AAX_IComponentDescriptor {
    void AddAudioIn(AAX_CFieldIndex field) override { component.fields[field] = {Kind::kAudioIn}; }
    void AddAudioOut(AAX_CFieldIndex field) override { component.fields[field] = {Kind::kAudioOut}; }
    void AddAudioBufferLength(AAX_CFieldIndex field) override {
        component.fields[field] = {Kind::kBufferLength};
    }
    void AddSampleRate(AAX_CFieldIndex field) override { component.fields[field] = {Kind::kSampleRate}; }
    void AddDataInPort(AAX_CFieldIndex field, uint32_t size, AAX_EDataInPortType) override {
        component.fields[field] = {Kind::kDataInPort, size};
    }
    void AddPrivateData(AAX_CFieldIndex field, uint32_t size) override {
        component.fields[field] = {Kind::kPrivateData, size};
    }
    void AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType, const char*, uint32_t) override {
        component.fields[field] = {Kind::kMIDINode};
    }
    AAX_IPropertyMap* NewPropertyMap() override { return &maps.emplace_back(); }
    // Copies the properties, so later additions to the map have no effect. `properties` must come
    // from NewPropertyMap and not be null.
    void AddProcessProc_Native(AAX_CProcessProc process, const AAX_IPropertyMap* properties,
                               AAX_CInstanceInitProc init) override {
        component.properties = static_cast<const PropertyRecorder*>(properties)->properties;
        component.process = std::move(process);
        component.init = std::move(init);
    }
    // Leaves `maps` alone, so property maps already handed out stay valid.
    void Clear() override { component = {}; }

    AAX_SComponent component;
    // A deque keeps its elements in place as it grows at the end; a vector could move them and
    // break the pointers handed out.
    std::deque<PropertyRecorder> maps;
};

struct EffectRecorder final : AAX_IEffectDescriptor {
    AAX_IComponentDescriptor* NewComponentDescriptor() override { return &descriptors.emplace_back(); }
    // The copy lets one descriptor serve several components: describe, add, Clear, describe, add
    // gives two entries. Their order sets the indices of ACFRegisterComponent.
    void AddComponent(const AAX_IComponentDescriptor* component) override {
        effect.components.push_back(static_cast<const ComponentRecorder*>(component)->component);
    }
    void AddName(const char* name) override { effect.identity.names.emplace_back(name); }
    // Categories are bits, so several calls add up.
    void AddCategory(AAX_EPlugInCategory category) override { effect.identity.categories |= category; }
    void AddProcPtr(AAX_CCreateObjectProc create, AAX_EProcPtrID id) override {
        effect.factories[id] = std::move(create);
    }

    AAX_SPlugIn effect;
    std::deque<ComponentRecorder> descriptors;
};

struct CollectionRecorder final : AAX_ICollection {
    AAX_IEffectDescriptor* NewDescriptor() override { return &descriptors.emplace_back(); }
    AAX_Result AddEffect(const char* effectID, const AAX_IEffectDescriptor* descriptor) override {
        const AAX_SPlugIn& effect = static_cast<const EffectRecorder*>(descriptor)->effect;
        plugIn.identity.effectID = effectID;
        // Copied member by member, because the manufacturer, package names and version share this
        // identity and may already be set; assigning it whole would wipe them.
        plugIn.identity.names = effect.identity.names;
        plugIn.identity.categories = effect.identity.categories;
        plugIn.components = effect.components;
        plugIn.factories = effect.factories;
        return AAX_SUCCESS;
    }
    void SetManufacturerName(const char* name) override { plugIn.identity.manufacturer = name; }
    void AddPackageName(const char* name) override { plugIn.identity.packageNames.emplace_back(name); }
    void SetPackageVersion(uint32_t version) override { plugIn.identity.packageVersion = version; }

    AAX_SPlugIn plugIn;
    std::deque<EffectRecorder> descriptors;
};

} // namespace

AAX_Result AAXRecordPlugIn(const std::function<AAX_Result(AAX_ICollection*)>& describe, AAX_SPlugIn* record) {
    CollectionRecorder collection;
    // The record is handed over even on failure, so the caller must check the result before using
    // it.
    const AAX_Result result = describe(&collection);
    *record = std::move(collection.plugIn);
    return result;
}
