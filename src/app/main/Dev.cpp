#include "app/Application.h"
#include "devtools/scenes/DevScenes.h"

int main(int argc, char** argv) {
  return pt::Application::Main(argc, argv, pt::Application::Rules::Debug, &pt::DevScenes::All());
}
