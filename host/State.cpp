/*
 * Saves an instance's chunks as one string of bytes and restores them. `saveState` writes through
 * `putNumber` and `putText`, and `restoreState` reads with `Reader` in the same order, so a change
 * to one side needs the same change in the other. Signature, checksum, plug-in and the full list
 * of chunks are checked before the first chunk reaches the plug-in.
 */
#include "host/State.h"

#include "host/Error.h"

#include <algorithm>

namespace qlm::host {

namespace {

// A state file is the signature, the effect's identifier and name as texts, then identifier, version and
// text of each chunk, and last the checksum of all that. A number is four bytes, the lowest first;
// a text is its length and its bytes.
constexpr std::string_view kSignature = "qlm-host state 1\n";
constexpr size_t kNumberBytes = 4;

/// FNV-1a.
uint32_t checksum(std::string_view bytes) {
    uint32_t hash = 0x811C9DC5;
    // The cast matters where `char` is signed: a byte of 0x80 or more would otherwise spread ones
    // into the upper bits and change the hash. The product wraps at 32 bits.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<uint8_t>(byte)) * 0x01000193;
    return hash;
}

// The number 258 becomes the bytes 2, 1, 0, 0.
void putNumber(std::string& bytes, uint32_t number) {
    for (size_t i = 0; i < kNumberBytes; ++i)
        bytes.push_back(static_cast<char>(number >> 8 * i));
}

void putText(std::string& bytes, std::string_view text) {
    putNumber(bytes, static_cast<uint32_t>(text.size()));
    bytes.append(text);
}

/// Takes a state file apart, and throws `damage` on running out of bytes.
struct Reader {
    std::string_view take(size_t count) {
        // The count is compared with what is left, not added to a position, so even the largest
        // length cannot overflow. `text` has its length checked here before anything is copied.
        if (count > rest.size())
            throw damage;
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint32_t number() {
        const std::string_view bytes = take(kNumberBytes);
        uint32_t value = 0;
        for (size_t i = 0; i < kNumberBytes; ++i)
            value |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
        return value;
    }

    std::string text() { return std::string(take(number())); }

    std::string_view rest;
    const Error& damage;
};

Chunk saveChunk(const AAX_IEffectParameters& effect, AAX_CTypeID id) {
    // Another thread may make the state grow between the two calls; then the size is asked for again.
    for (uint32_t size = 0; effect.GetChunkSize(id, &size) == AAX_SUCCESS;) {
        std::string data(size, '\0');
        AAX_SPlugInChunk chunk{.fData = data};
        const AAX_Result result = effect.GetChunk(id, &chunk);
        if (result == AAX_SUCCESS)
            return {id, chunk.fVersion, data.substr(0, chunk.fSize)};
        // Any other failure, of this call or of `GetChunkSize`, ends in the Error below.
        if (result != AAX_ERROR_BUFFER_TOO_SMALL)
            break;
    }
    throw Error("the plug-in cannot save its state");
}

} // namespace

std::vector<Chunk> saveChunks(const Instance& instance) {
    int32_t count = 0;
    instance.effect().GetNumberOfChunks(&count);
    std::vector<Chunk> chunks;
    for (int32_t index = 0; index < count; ++index) {
        AAX_CTypeID id = 0;
        instance.effect().GetChunkIDFromIndex(index, &id);
        chunks.push_back(saveChunk(instance.effect(), id));
    }
    return chunks;
}

bool restoreChunks(Instance& instance, std::span<const Chunk> chunks) {
    const auto restore = [&](Chunk saved) {
        const AAX_SPlugInChunk chunk{.fSize = static_cast<uint32_t>(saved.data.size()),
                                     .fVersion = saved.version,
                                     .fData = saved.data};
        return instance.effect().SetChunk(saved.id, &chunk) == AAX_SUCCESS;
    };
    bool accepted = false;
    // `all_of` stops at the first refusal, and chunks accepted before it stay applied. An empty
    // list counts as accepted. The parameters are reported in either case.
    instance.echoes().postAllAfter([&] { accepted = std::ranges::all_of(chunks, restore); },
                                   instance.effect().Parameters());
    return accepted;
}

std::string saveState(const Instance& instance) {
    std::string bytes(kSignature);
    putText(bytes, instance.plugIn().identity.effectID);
    putText(bytes, instance.plugIn().identity.names.front());
    for (const Chunk& chunk : saveChunks(instance)) {
        putNumber(bytes, chunk.id);
        putNumber(bytes, static_cast<uint32_t>(chunk.version));
        putText(bytes, chunk.data);
    }
    // Computed before its own four bytes are appended, so it covers everything from the signature
    // on.
    putNumber(bytes, checksum(bytes));
    return bytes;
}

void restoreState(Instance& instance, std::string_view bytes, const std::string& source) {
    const AAX_SPlugInIdentity& identity = instance.plugIn().identity;
    const std::string advice = "; give a file that --save-state wrote for " + identity.names.front();
    if (!bytes.starts_with(kSignature))
        throw Error(source + " is no state file" + advice);

    const Error damage(source + " is damaged" + advice);
    // The subtraction cannot wrap below zero: the signature just found is longer than the
    // checksum.
    const std::string_view body = bytes.substr(0, bytes.size() - kNumberBytes);
    if (Reader{bytes.substr(body.size()), damage}.number() != checksum(body))
        throw damage;

    Reader reader{body, damage};
    reader.take(kSignature.size());
    const std::string effectID = reader.text();
    const std::string name = reader.text();
    if (effectID != identity.effectID)
        throw Error(source + " was saved by " + name + advice);

    std::vector<Chunk> chunks;
    // Braces evaluate their elements from left to right, which keeps the reads in file order:
    // identifier, version, text. As arguments of an ordinary function call they would have no
    // fixed order.
    while (!reader.rest.empty())
        chunks.push_back({reader.number(), static_cast<int32_t>(reader.number()), reader.text()});
    if (!restoreChunks(instance, chunks))
        throw damage;
}

} // namespace qlm::host
