/// A weighted random choice.
#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace q7 {

template <class T>
struct ChanceValue {
    int chance;
    T id;
};

template <class T>
class ChanceTable {
public:
    ChanceTable() = default;
    /// Pairs of item and weight.
    ChanceTable(std::initializer_list<std::pair<T, int>> entries) {
        for (const auto& [item, weight] : entries) addItem(item, weight);
    }

    /// A weight of 0 or less is left out.
    void addItem(T item, int weight) {
        if (weight <= 0) return;
        table.push_back({weight, std::move(item)});
        total += weight;
    }

    /// The item whose share of 0..total-1 holds the number; beyond that, T's default.
    T GetItem(int number) const {
        for (const ChanceValue<T>& entry : table) {
            if (number < entry.chance) return entry.id;
            number -= entry.chance;
        }
        return T{};
    }

    T GetRandomItem() const { return GetItem(Random::Range(0, total)); }

    void clearTable() {
        table.clear();
        total = 0;
    }

    /// Refills the table with two outcomes that share 100.
    void SetPercent(T hit, T miss, int percent) {
        clearTable();
        addItem(std::move(hit), percent);
        addItem(std::move(miss), 100 - percent);
    }

    int Total() const { return total; }

private:
    std::vector<ChanceValue<T>> table;
    int total = 0;
};

}  // namespace q7
