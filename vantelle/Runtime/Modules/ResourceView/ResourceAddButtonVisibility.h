/*
 * Names the three cases for showing a resource's add button.
 */
#pragma once

namespace Marrowfen::Vantelle::ResourceView {

enum class ResourceAddButtonVisibility { Never = 0, Always = 1, WhenValueIsZero = 2 };

} // namespace Marrowfen::Vantelle::ResourceView
