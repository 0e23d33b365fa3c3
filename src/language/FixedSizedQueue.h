#pragma once

#include <deque>
#include <sstream>
#include <string>

namespace zorvane {

// A first-in-first-out queue that drops its oldest items beyond Size.
template <class T>
class FixedSizedQueue {
  public:
    explicit FixedSizedQueue(int size) : Size(size) {}

    int Size;
    std::deque<T> queue;

    void Enqueue(T obj) {
        queue.push_back(std::move(obj));
        while (Size < static_cast<int>(queue.size()) && !queue.empty()) {
            queue.pop_front();
        }
    }

    // Newest first, each item followed by "\t\n".
    std::string ToString() const {
        std::ostringstream out;
        for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
            out << *it << "\t\n";
        }
        return out.str();
    }
};

}  // namespace zorvane
