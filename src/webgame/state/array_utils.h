// Searches and picks over lists: JSON arrays where any value may stand, vectors where the type is known.
#pragma once

#include "runtime/core/json.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace brimlo::ArrayUtils {

/// Equal values, or a number and the text that spells it ("3" and 3).
bool looselyEqual(const Json& a, const Json& b);

/// The index of the first element loosely equal to `item`, or -1.
int container(const Json& list, const Json& item);
int getIndex(const Json& array, const Json& item);
/// Takes out the first element loosely equal to `item`; the removed elements as an array, or nothing.
std::optional<Json> deleteItem(Json& array, const Json& item);

/// Draws a random 0 to 1, below 1.
double randomShare();

/// `len` elements drawn at random without repeats. They are taken out of `array`, unless `len` is its whole
/// length, in which case a copy of it is returned.
template <class T>
std::vector<T> getRandomList(std::vector<T>& array, std::size_t len) {
    if (len > array.size())
        throw std::out_of_range("不能超出范围");
    if (len == array.size())
        return array;
    std::vector<T> picked;
    while (picked.size() < len) {
        const auto index = std::min(std::size_t(randomShare() * double(array.size())), array.size() - 1);
        picked.push_back(std::move(array[index]));
        array.erase(array.begin() + std::ptrdiff_t(index));
    }
    return picked;
}

template <class T>
void vectToArr(const std::vector<T>& vect, Json& array) {
    for (const T& element : vect)
        array.push_back(element);
}

template <class T>
void arrToVect(const Json& array, std::vector<T>& vect) {
    for (const Json& element : array)
        vect.push_back(element.get<T>());
}

} // namespace brimlo::ArrayUtils
