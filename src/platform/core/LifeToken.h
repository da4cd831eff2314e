#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which life of a slot of the life table a handle was taken in.
struct LifeToken {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// One generation counter per living object, in chunks that are never freed or moved, so a
// handle checks its object's life with two reads and without owning anything. A slot's counter
// moves on when its object dies; the slot then serves a later object, whose handles carry the
// new generation while those of the dead one never match again.
//
// Objects are made and destroyed on the main thread only (the HTTP worker and the thread that
// draws the art at start make none), so the table takes no lock.
class LifeTable {
public:
    // The generation of a handle taken from an object already destroyed: no slot ever holds it.
    static constexpr std::uint32_t kDead = 0;

    static std::uint32_t Acquire();
    // Ends the life held in the slot: every token of it reads dead from now on.
    static void Release(std::uint32_t slot);
    static std::uint32_t Generation(std::uint32_t slot) {
        return chunks_[slot >> kChunkBits]->generation[slot & kChunkMask];
    }
    static bool Alive(LifeToken t) { return Generation(t.slot) == t.generation; }

private:
    static constexpr int kChunkBits = 12;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr std::uint32_t kChunkMask = kChunkSize - 1;
    static constexpr std::uint32_t kChunks = 4096;
    struct Chunk {
        std::array<std::uint32_t, kChunkSize> generation;
        std::array<std::uint32_t, kChunkSize> nextFree;  // while the slot is free
    };
    static inline std::array<Chunk*, kChunks> chunks_{};
};

}  // namespace engine
