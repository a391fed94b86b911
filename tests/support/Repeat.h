/*
 * Builds long test texts, reserving the full length first so that appending need not reallocate.
 */
#pragma once

#include <cstddef>
#include <string>

// `piece` written `times` times over.
inline std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}
