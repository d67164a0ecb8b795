/*
 * Turns JSON text into shared configuration objects, or into a reason for refusing it. Read and
 * Load both end in ReadText, which parses the text, creates a default asset and fills it through
 * the ReadAsset overload for its type. Each overload chains calls on an ObjectReader, which reads
 * nothing more after its first failure. Lists and nested objects call further overloads with the
 * same ReadError, so the path to a bad value grows outwards as the calls return. The parts of a
 * VantelleConfig may go back through Load when they are given by resource name.
 */
#include "vantelle/Runtime/Config/ConfigAssetReader.h"

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"
#include "vantelle/Runtime/Integration/TemplateAssetLoader.h"
#include "vantelle/Runtime/Utils/EnumText.h"

namespace Marrowfen::Vantelle::Config {

namespace {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Template;
using Platform::Json::ReadError;
using Platform::Json::Value;
using Reader = ConfigAssetReader;

// Reads the members of one JSON object into fields, stopping at the first bad one, whose path and
// reason it leaves in the error. A member that is absent or null keeps the field as it is.
class ObjectReader {
public:
    // A value that is not an object fails here, before any key is looked up; the chained calls
    // that follow then do nothing and Ok returns false. No key is added to the path at this level,
    // because the value itself is at fault.
    ObjectReader(const Value& in, ReadError& error) : in_(in), error_(error) {
        if (!in.is_object()) {
            failed_ = true;
            error_.message = Platform::Json::Mismatch("an object", in);
        }
    }
    bool Ok() const { return !failed_; }

    // ReadValue has already described the problem when it returns false, so only the key is added,
    // through Failed rather than Fail.
    template <class T> ObjectReader& Plain(std::string_view key, T& field) {
        if (const Value* v = Find(key); v != nullptr && !Platform::Json::ReadValue(*v, field, error_))
            Failed(key);
        return *this;
    }

    // Reads into a local first, so a refused value leaves the field untouched. Only finiteness is
    // checked; no range is applied, and a negative number passes.
    ObjectReader& Number(std::string_view key, float& field) {
        float value = field;
        if (const Value* v = Find(key); v != nullptr && Platform::Json::ReadValue(*v, value, error_)) {
            if (!std::isfinite(value))
                return Fail(key, v->dump() + " is not a finite number");
            field = value;
        } else if (v != nullptr) {
            // Reached with a value present only when ReadValue refused it. An absent or null
            // member has v == nullptr and falls through without an error.
            Failed(key);
        }
        return *this;
    }

    // Both limits are inclusive: with 0 to 1000, a value of 1000 is stored and 1001 fails with
    // "1001 is outside 0 to 1000". The value is refused, not clamped.
    ObjectReader& Count(std::string_view key, int& field, int min, int max) {
        int value = field;
        if (const Value* v = Find(key); v != nullptr && Platform::Json::ReadValue(*v, value, error_)) {
            if (value < min || value > max)
                return Fail(key, std::to_string(value) + " is outside " + std::to_string(min) + " to " +
                                     std::to_string(max));
            field = value;
        } else if (v != nullptr) {
            Failed(key);
        }
        return *this;
    }

    // A member by name (any letter case) or number; a number that names no member is refused.
    template <class E> ObjectReader& Member(std::string_view key, E& field) {
        const Value* v = Find(key);
        if (v == nullptr)
            return *this;
        // Integers are turned into text so that names and numbers share one conversion. A fraction
        // such as 1.5 is neither a string nor an integer and ends in the mismatch below.
        std::optional<E> member;
        if (v->is_string())
            member = Utils::EnumFromText<E>(v->get<std::string>());
        else if (v->is_number_integer())
            member = Utils::EnumFromText<E>(std::to_string(v->get<long long>()));
        else
            return Fail(key, Platform::Json::Mismatch("a member name or number", *v));
        // The second test is what refuses a number that converts to the enum type but names no
        // member of it.
        if (!member || !Utils::EnumName(*member))
            return Fail(key, "no member " + v->dump());
        field = *member;
        return *this;
    }

    ObjectReader& TemplateName(std::string_view key, std::optional<Template>& field) {
        std::string name;
        // Name returns false both for an absent member and for one that is not a string. The
        // latter has already recorded its failure, so returning quietly is right in both cases.
        if (!Name(key, name))
            return *this;
        auto found = Platform::Engine::Resources::LoadTemplate(name);
        if (!found)
            return Fail(key, "no template named '" + name + "'");
        field = std::move(found);
        return *this;
    }

    // A template built once into a scene object that serves as a template.
    ObjectReader& TemplateObject(std::string_view key, Ref<SceneObject>& field) {
        std::string name;
        if (!Name(key, name))
            return *this;
        // One loader serves every call for the life of the program; it is created the first time a
        // template name gets this far.
        static Integration::TemplateAssetLoader loader;
        const Integration::AssetLoadHandle handle = loader.LoadTemplateAsync(name);
        // The status is read at once, without waiting, so a load counts only if it has succeeded
        // by the time LoadTemplateAsync returns.
        if (handle.Status() != Integration::AssetLoadStatus::Succeeded || !handle.Result())
            return Fail(key, "no template named '" + name + "'");
        field = handle.Result();
        return *this;
    }

    // A list whose items readItem(value, item, error) reads.
    template <class T, class ReadItem>
    ObjectReader& List(std::string_view key, std::vector<T>& field, ReadItem readItem) {
        const Value* v = Find(key);
        if (v == nullptr)
            return *this;
        if (!v->is_array())
            return Fail(key, Platform::Json::Mismatch("an array", *v));
        // The length is checked before any memory is reserved or any item read. A list of exactly
        // MaxListLength entries is accepted.
        if (v->size() > Reader::MaxListLength)
            return Fail(key, std::to_string(v->size()) + " entries, more than " +
                                 std::to_string(Reader::MaxListLength));
        // Items are gathered aside and replace the field only when all of them were read, so a bad
        // item leaves the old list whole. An empty array replaces it with an empty list, unlike
        // null, which keeps it.
        std::vector<T> items;
        items.reserve(v->size());
        for (std::size_t i = 0; i < v->size(); ++i) {
            T item{};
            if (!readItem((*v)[i], item, error_)) {
                // The index goes in before the key because the path is built from the inside out:
                // for a bad Amount in a reward, "Amount" is already there, then comes the item's
                // index, then "Rewards".
                error_.PrefixIndex(i);
                Failed(key);
                return *this;
            }
            items.push_back(std::move(item));
        }
        field = std::move(items);
        return *this;
    }

    // A member that read(value, error) reads as a whole.
    template <class Read> ObjectReader& Nested(std::string_view key, Read read) {
        if (const Value* v = Find(key); v != nullptr && !read(*v, error_))
            Failed(key);
        return *this;
    }

private:
    const Value* Find(std::string_view key) const {
        // This check makes the first error final: later calls in the chain see every member as
        // absent, so they neither write fields nor overwrite the message.
        if (failed_)
            return nullptr;
        auto it = in_.find(std::string(key));
        // An explicit null is treated exactly like a missing key. This applies to members of the
        // object only; null items inside an array still reach the item reader.
        return it == in_.end() || it->is_null() ? nullptr : &*it;
    }
    bool Name(std::string_view key, std::string& name) {
        const Value* v = Find(key);
        if (v == nullptr)
            return false;
        if (!v->is_string()) {
            Fail(key, Platform::Json::Mismatch("a template name", *v));
            return false;
        }
        name = v->get<std::string>();
        return true;
    }
    // For errors found by this class itself. It starts the path afresh and sets the message,
    // whereas Failed keeps what a deeper read has reported and puts the key in front.
    ObjectReader& Fail(std::string_view key, std::string message) {
        error_.path.clear();
        error_.message = std::move(message);
        Failed(key);
        return *this;
    }
    void Failed(std::string_view key) {
        error_.PrefixKey(key);
        failed_ = true;
    }

    // Both are references, so the value and the error must outlive the reader. The overloads below
    // use it within a single call.
    const Value& in_;
    ReadError& error_;
    // Never reset once set; a reader is good for one object.
    bool failed_ = false;
};

// Like the other overloads, this returns false at the first bad member, by which time earlier
// members may already be written to out. Callers therefore discard the object on false: List drops
// the item, ReadPart the part and ReadText the asset.
bool ReadAsset(const Value& in, Rewards::RewardEntry& out, ReadError& error) {
    return ObjectReader(in, error)
        .Plain("Key", out.Key)
        .Plain("Amount", out.Amount)
        .Plain("DurationSeconds", out.DurationSeconds)
        .Ok();
}

bool ReadAsset(const Value& in, Rewards::ThresholdSignalEntry& out, ReadError& error) {
    return ObjectReader(in, error)
        .Plain("Key", out.Key)
        .Plain("Amount", out.Amount)
        .Plain("Payload", out.Payload)
        .Ok();
}

bool ReadAsset(const Value& in, Rewards::AccumulationEventInterval& out, ReadError& error) {
    // The lambdas are needed because ReadAsset is an overloaded name, from which List could not
    // deduce its ReadItem type.
    auto entry = [](const Value& v, Rewards::RewardEntry& e, ReadError& err) { return ReadAsset(v, e, err); };
    auto signal = [](const Value& v, Rewards::ThresholdSignalEntry& s, ReadError& err) {
        return ReadAsset(v, s, err);
    };
    return ObjectReader(in, error)
        .Plain("AccumulationAmount", out.AccumulationAmount)
        .List("Rewards", out.Rewards, entry)
        .List("Signals", out.Signals, signal)
        .Ok();
}

bool ReadAsset(const Value& in, Rewards::RewardPopupConfig& out, ReadError& error) {
    return ObjectReader(in, error)
        .Plain("viewPrefabKey", out.viewPrefabKey)
        .Number("initialScale", out.initialScale)
        .Number("initialHoldSeconds", out.initialHoldSeconds)
        .Number("scaleInDurationSeconds", out.scaleInDurationSeconds)
        .Number("fadeDurationSeconds", out.fadeDurationSeconds)
        .Number("moveUpYOffset", out.moveUpYOffset)
        .Number("delayStepSeconds", out.delayStepSeconds)
        .Plain("useUnscaledTime", out.useUnscaledTime)
        .Ok();
}

bool ReadAsset(const Value& in, Rewards::RewardEmitterConfig& out, ReadError& error) {
    return ObjectReader(in, error)
        .Count("maxProjectiles", out.maxProjectiles, 0, Reader::MaxProjectiles)
        .Number("delayStep", out.delayStep)
        .Number("riseYOffset", out.riseYOffset)
        .Number("sideJitter", out.sideJitter)
        .Number("riseDuration", out.riseDuration)
        .Member("riseEase", out.riseEase)
        .Number("flyDuration", out.flyDuration)
        .Member("flyEase", out.flyEase)
        .Plain("useUnscaledTime", out.useUnscaledTime)
        .Ok();
}

// A configuration written in place, or named as a resource of its own.
template <class Asset> auto ReadPart(std::shared_ptr<Asset>& field) {
    // The returned function holds a reference to the field, so it must be used while the owning
    // asset is alive; Nested calls it immediately. Ordinary lookup in a template sees only what is
    // declared above it, so the popup and emitter overloads have to stay above.
    return [&field](const Value& v, ReadError& error) {
        if (v.is_string()) {
            // The named resource is read as a complete asset of its own. Popup and emitter
            // configurations refer to no further configuration resources, so this cannot loop.
            auto loaded = Reader::Load<Asset>(v.get<std::string>());
            if (!loaded) {
                // The reason already names the inner asset and the path within it; Nested then
                // adds the outer key to the path.
                error.message = loaded.Reason();
                return false;
            }
            field = std::move(loaded).Value();
            return true;
        }
        // A part written in place starts from a new default object, so its missing keys take the
        // type's defaults and not values from a part the field held before.
        auto part = std::make_shared<Asset>();
        if (!ReadAsset(v, *part, error))
            return false;
        field = std::move(part);
        return true;
    };
}

bool ReadAsset(const Value& in, VantelleConfig& out, ReadError& error) {
    return ObjectReader(in, error)
        .Nested("defaultClaimConfig", ReadPart(out.defaultClaimConfig))
        .Nested("defaultProjectileConfig", ReadPart(out.defaultProjectileConfig))
        .Ok();
}

bool ReadAsset(const Value& in, ResourceViewConfig& out, ReadError& error) {
    return ObjectReader(in, error)
        .Plain("chestIconKey", out.chestIconKey)
        .TemplateName("rewardPreviewPopoverPrefab", out.rewardPreviewPopoverPrefab)
        .Member("rewardPreviewPopoverRoot", out.rewardPreviewPopoverRoot)
        .Ok();
}

bool ReadAsset(const Value& in, ResourceViewsRegistry& out, ReadError& error) {
    auto entry = [](const Value& v, ResourceViewEntry& e, ReadError& err) {
        // TemplateName fills an optional, so the name is resolved into a local and moved into the
        // entry only if one was found. An entry without a Prefab keeps its default one and is
        // still accepted.
        std::optional<Template> prefab;
        ObjectReader reader(v, err);
        reader.Plain("Key", e.Key).TemplateName("Prefab", prefab);
        if (prefab)
            e.Prefab = std::move(*prefab);
        return reader.Ok();
    };
    return ObjectReader(in, error).List("Entries", out.Entries, entry).Ok();
}

bool ReadAsset(const Value& in, ScrollView::ScrollViewPrefabsRegistry& out, ReadError& error) {
    using Entry = ScrollView::ScrollViewPrefabsRegistry::Entry;
    auto entry = [](const Value& v, std::optional<Entry>& e, ReadError& err) {
        // Succeeds with e still empty, so a null item keeps its place in the list. In the other
        // lists a null item fails, as it is not an object.
        if (v.is_null())
            return true; // left blank
        e.emplace();
        return ObjectReader(v, err).Plain("Key", e->Key).TemplateObject("Prefab", e->Prefab).Ok();
    };
    const bool ok = ObjectReader(in, error).List("entries", out.entries, entry).Ok();
    // Runs after List has stored the entries, and also when reading failed; the outcome is kept in
    // ok so that it can still be returned.
    out.OnValidate();
    return ok;
}

bool ReadAsset(const Value& in, Rewards::ResourceAccumulationEventData& out, ReadError& error) {
    // Intervals hold lists of their own, so a bad reward's path gathers two indexes, the reward's
    // first and then the interval's.
    auto interval = [](const Value& v, Rewards::AccumulationEventInterval& i, ReadError& err) {
        return ReadAsset(v, i, err);
    };
    return ObjectReader(in, error)
        .Plain("EventName", out.EventName)
        .Plain("ResourceKey", out.ResourceKey)
        .List("Intervals", out.Intervals, interval)
        .Ok();
}

bool ReadAsset(const Value& in, RewardBundle& out, ReadError& error) {
    auto entry = [](const Value& v, Rewards::RewardEntry& e, ReadError& err) { return ReadAsset(v, e, err); };
    return ObjectReader(in, error).Plain("title", out.title).List("entries", out.entries, entry).Ok();
}

// The last branch answers for whatever the others do not match. A type added to ConfigAsset
// without a branch here would be reported as "RewardBundle".
template <class Asset> constexpr const char* AssetName() {
    if constexpr (std::is_same_v<Asset, VantelleConfig>)
        return "VantelleConfig";
    else if constexpr (std::is_same_v<Asset, Rewards::RewardPopupConfig>)
        return "RewardPopupConfig";
    else if constexpr (std::is_same_v<Asset, Rewards::RewardEmitterConfig>)
        return "RewardEmitterConfig";
    else if constexpr (std::is_same_v<Asset, ResourceViewConfig>)
        return "ResourceViewConfig";
    else if constexpr (std::is_same_v<Asset, ResourceViewsRegistry>)
        return "ResourceViewsRegistry";
    else if constexpr (std::is_same_v<Asset, ScrollView::ScrollViewPrefabsRegistry>)
        return "ScrollViewPrefabsRegistry";
    else if constexpr (std::is_same_v<Asset, Rewards::ResourceAccumulationEventData>)
        return "ResourceAccumulationEventData";
    else
        return "RewardBundle";
}

// The source text opens every failure reason, whether the JSON did not parse, a member was refused
// or an exception was caught.
template <class Asset> Reader::Result<Asset> ReadText(std::string_view json, const std::string& source) {
    auto parsed = Platform::Json::Parse(json);
    if (!parsed)
        return Reader::Result<Asset>::Fail(source + ": " + parsed.Reason());
    // A std::exception thrown while the asset is filled becomes an ordinary failed result. The
    // asset is handed out only after ReadAsset succeeds, so callers never receive a half-filled
    // one.
    try {
        auto asset = std::make_shared<Asset>();
        ReadError error;
        if (!ReadAsset(parsed.Value(), *asset, error))
            return Reader::Result<Asset>::Fail(source + ": " + error.Text());
        return Reader::Result<Asset>::Ok(std::move(asset));
    } catch (const std::exception& e) {
        return Reader::Result<Asset>::Fail(source + ": " + e.what());
    }
}

} // namespace

template <ConfigAsset Asset> ConfigAssetReader::Result<Asset> ConfigAssetReader::Read(std::string_view json) {
    return ReadText<Asset>(json, AssetName<Asset>());
}

template <ConfigAsset Asset>
ConfigAssetReader::Result<Asset> ConfigAssetReader::Load(std::string_view resourceName) {
    // Built before the lookup so that a missing resource and bad content are reported under the
    // same name, such as "RewardBundle 'daily'".
    const std::string source = std::string(AssetName<Asset>()) + " '" + std::string(resourceName) + "'";
    const auto text = Platform::Engine::Resources::LoadText(resourceName);
    if (!text)
        return Result<Asset>::Fail(source + ": no such resource");
    return ReadText<Asset>(*text, source);
}

// The assets the reader knows (ConfigAsset).
template ConfigAssetReader::Result<VantelleConfig> ConfigAssetReader::Read<VantelleConfig>(std::string_view);
// The header only declares Read and Load, so other source files link against these instantiations.
// A new asset type needs both lines here, a ReadAsset overload, a branch in AssetName and a place
// in ConfigAsset.
template ConfigAssetReader::Result<VantelleConfig> ConfigAssetReader::Load<VantelleConfig>(std::string_view);
template ConfigAssetReader::Result<Rewards::RewardPopupConfig>
    ConfigAssetReader::Read<Rewards::RewardPopupConfig>(std::string_view);
template ConfigAssetReader::Result<Rewards::RewardPopupConfig>
    ConfigAssetReader::Load<Rewards::RewardPopupConfig>(std::string_view);
template ConfigAssetReader::Result<Rewards::RewardEmitterConfig>
    ConfigAssetReader::Read<Rewards::RewardEmitterConfig>(std::string_view);
template ConfigAssetReader::Result<Rewards::RewardEmitterConfig>
    ConfigAssetReader::Load<Rewards::RewardEmitterConfig>(std::string_view);
template ConfigAssetReader::Result<ResourceViewConfig>
    ConfigAssetReader::Read<ResourceViewConfig>(std::string_view);
template ConfigAssetReader::Result<ResourceViewConfig>
    ConfigAssetReader::Load<ResourceViewConfig>(std::string_view);
template ConfigAssetReader::Result<ResourceViewsRegistry>
    ConfigAssetReader::Read<ResourceViewsRegistry>(std::string_view);
template ConfigAssetReader::Result<ResourceViewsRegistry>
    ConfigAssetReader::Load<ResourceViewsRegistry>(std::string_view);
template ConfigAssetReader::Result<ScrollView::ScrollViewPrefabsRegistry>
    ConfigAssetReader::Read<ScrollView::ScrollViewPrefabsRegistry>(std::string_view);
template ConfigAssetReader::Result<ScrollView::ScrollViewPrefabsRegistry>
    ConfigAssetReader::Load<ScrollView::ScrollViewPrefabsRegistry>(std::string_view);
template ConfigAssetReader::Result<Rewards::ResourceAccumulationEventData>
    ConfigAssetReader::Read<Rewards::ResourceAccumulationEventData>(std::string_view);
template ConfigAssetReader::Result<Rewards::ResourceAccumulationEventData>
    ConfigAssetReader::Load<Rewards::ResourceAccumulationEventData>(std::string_view);
template ConfigAssetReader::Result<RewardBundle> ConfigAssetReader::Read<RewardBundle>(std::string_view);
template ConfigAssetReader::Result<RewardBundle> ConfigAssetReader::Load<RewardBundle>(std::string_view);

} // namespace Marrowfen::Vantelle::Config
