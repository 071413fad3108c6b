#pragma once

namespace quillaby {

// The page the credits are laid out on: model columns 0 to 719, model rows
// from 0 down.
inline constexpr int modelWidth = 720;

// modelHeight, the lowest bottom edge of what is shown, is held below this,
// so that the scroll range (modelHeight + 1) stays a 16-bit value and the
// model image stays a sane size.
inline constexpr int largestModelHeight = 32766;

} // namespace quillaby
