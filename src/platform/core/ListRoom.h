#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// Room a list that is emptied every frame keeps, so that a normal frame does not allocate.
constexpr size_t kKeptListRoom = 64;

// Gives back most of the room of a list that holds less than a quarter of it, keeping twice
// what it holds and at least kKeptListRoom: a board's worth of entries (every component of a
// board being laid out) is not kept for the rest of the board's life.
template <class T>
void GiveBackRoom(std::vector<T>& list) {
    if (list.capacity() <= kKeptListRoom || list.size() >= list.capacity() / 4) return;
    std::vector<T> smaller;
    smaller.reserve(std::max(kKeptListRoom, list.size() * 2));
    std::move(list.begin(), list.end(), std::back_inserter(smaller));
    list.swap(smaller);
}

}  // namespace engine
