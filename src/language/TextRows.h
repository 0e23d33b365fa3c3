#pragma once

#include "src/language/TextRow.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace zorvane {

// The sense rows of one word in a word table, in file order. Most words have one sense, so the
// first row is held in place and only the further ones go to a list that then allocates.
class TextRows {
  public:
    void push_back(const TextRow& row) {
        if (count++ == 0) {
            first = row;
        } else {
            rest.push_back(row);
        }
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const TextRow& operator[](size_t index) const { return index == 0 ? first : rest[index - 1]; }
    const TextRow& front() const { return first; }
    const TextRow& at(size_t index) const {
        if (index >= count) {
            throw std::out_of_range("TextRows::at");
        }
        return (*this)[index];
    }

    // Walks the rows by position, the held one first.
    class const_iterator {
      public:
        using value_type = TextRow;
        using difference_type = std::ptrdiff_t;
        using reference = const TextRow&;
        using pointer = const TextRow*;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const TextRows* rows, size_t index) : rows(rows), index(index) {}
        const TextRow& operator*() const { return (*rows)[index]; }
        const TextRow* operator->() const { return &(*rows)[index]; }
        const_iterator& operator++() {
            ++index;
            return *this;
        }
        const_iterator operator++(int) { return {rows, index++}; }
        bool operator==(const const_iterator& other) const = default;

      private:
        const TextRows* rows = nullptr;
        size_t index = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count}; }

    bool operator==(const TextRows& other) const = default;
    // Equal to a list of the same rows in the same order.
    bool operator==(const std::vector<TextRow>& rows) const {
        if (rows.size() != count) {
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!((*this)[i] == rows[i])) {
                return false;
            }
        }
        return true;
    }

  private:
    TextRow first;
    std::vector<TextRow> rest;
    size_t count = 0;
};

}  // namespace zorvane
