#pragma once

// The developer build's own scenes, which its command line opens by name.

#include "app/Application.h"

namespace pt::DevScenes {

const Application::DeveloperScenes& All();

}  // namespace pt::DevScenes
