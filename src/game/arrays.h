// The game's arrays count from 1; these types keep every index 1-based and
// check it in debug builds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace lotto {

// A fixed array with elements 1..N.
template <class T, int N>
class Array1 {
 public:
  T& operator()(int i) {
    assert(i >= 1 && i <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return N; }
  // Discarded and created again: every element 0 or empty.
  void renew() { items_ = {}; }
  bool operator==(const Array1&) const = default;

 private:
  std::array<T, N> items_{};
};

// A list with elements 1..size(), created with a size.
template <class T>
class List1 {
 public:
  void create(int size) { items_.assign(static_cast<std::size_t>(size > 0 ? size : 0), T{}); }
  void discard() { items_.clear(); }
  int size() const { return static_cast<int>(items_.size()); }
  T& operator()(int i) {
    assert(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= size());
    return items_[static_cast<std::size_t>(i - 1)];
  }
  bool operator==(const List1&) const = default;

 private:
  std::vector<T> items_;
};

// A two-dimensional array with indices (1..rows(), 1..columns()), where the
// meaning of both indices is named by the variable that holds it.
template <class T>
class Table2 {
 public:
  void create(int rows, int columns) {
    rows_ = rows > 0 ? rows : 0;
    columns_ = columns > 0 ? columns : 0;
    items_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), T{});
  }
  void discard() { create(0, 0); }
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool contains(int i, int j) const { return i >= 1 && i <= rows_ && j >= 1 && j <= columns_; }
  T& operator()(int i, int j) {
    assert(contains(i, j));
    return items_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(columns_) + (j - 1)];
  }
  const T& operator()(int i, int j) const {
    assert(contains(i, j));
    return items_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(columns_) + (j - 1)];
  }
  bool operator==(const Table2&) const = default;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> items_;
};

}  // namespace lotto
