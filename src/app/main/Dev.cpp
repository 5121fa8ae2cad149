#include "app/Application.h"

int main(int argc, char** argv) { return pt::Application::Main(argc, argv, pt::Application::Rules::Debug); }
