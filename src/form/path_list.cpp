/*
 * A set of paths kept in insertion order, with an open-addressing index beside it. Add grows the
 * index before it can pass half full, then probes for the key. Each slot stores the key's 32-bit
 * hash and the entry's position plus one, so 0 marks an empty slot. Grow re-places slots by their
 * stored hashes alone.
 */
#include "form/path_list.h"

#include <functional>

namespace velmora::form {

namespace {

constexpr std::size_t kFirstTableSize = 64;  // a power of two

std::uint32_t Hash(const std::string& key) {
    const std::size_t hash = std::hash<std::string>{}(key);
    // The upper half of a 64-bit hash is folded into the lower 32 bits, so that it also affects
    // the slot chosen.
    return static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
}

std::uint32_t SlotHash(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot >> 32);
}

std::size_t SlotPosition(std::uint64_t slot) {
    return static_cast<std::size_t>((slot & 0xFFFFFFFFu) - 1);
}

}  // namespace

std::size_t PathList::Find(const std::string& key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    // The mask works because the table size is 64 doubled; the probe always ends, since at most
    // half the slots are used.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        // The stored hash is compared first, so key text is read only when the hashes match.
        if (slot == 0 || (SlotHash(slot) == hash && entries_[SlotPosition(slot)] == key)) {
            return i;
        }
    }
}

bool PathList::Contains(const std::string& key) const {
    // Before the first Add, the table is empty and has no slot to probe.
    return !slots_.empty() && slots_[Find(key, Hash(key))] != 0;
}

void PathList::Add(const std::string& key) {
    // With 64 slots and 32 entries, a 33rd needs 66 > 64, so the table doubles to 128; a first Add
    // grows an empty table to 64.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::uint32_t hash = Hash(key);
    const std::size_t i = Find(key, hash);
    if (slots_[i] != 0) {
        return;  // already listed
    }
    entries_.push_back(key);
    slots_[i] = std::uint64_t{hash} << 32 | entries_.size();
}

void PathList::Grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? kFirstTableSize : old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    // The stored hashes place the slots again without touching a key.
    for (const std::uint64_t slot : old) {
        if (slot != 0) {
            std::size_t i = SlotHash(slot) & mask;
            // Keys in the old table are all distinct, so a slot needs only an empty place, with no
            // key compared.
            while (slots_[i] != 0) {
                i = (i + 1) & mask;
            }
            slots_[i] = slot;
        }
    }
}

void PathList::Clear() {
    entries_.clear();
    slots_.clear();
}

}  // namespace velmora::form
