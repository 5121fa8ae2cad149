find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick OpenGL Svg Network Sql DBus Multimedia)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
# Only the headers: the network code of the backend's server and of the game's line to it.
find_package(Boost 1.74 REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
# Only to look at a database server's connection while Qt's driver holds it.
pkg_check_modules(PQ REQUIRED IMPORTED_TARGET libpq)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What every source file may use.
add_library(pt_common INTERFACE)
target_include_directories(pt_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(pt_common INTERFACE
  GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL _GLIBCXX_ASSERTIONS QT_NO_KEYWORDS)
target_link_libraries(pt_common INTERFACE fmt::fmt glm::glm Threads::Threads)

# What only the engine, the backend and the tools may use.
add_library(pt_engine_libraries INTERFACE)
target_include_directories(pt_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(pt_engine_libraries INTERFACE
  Qt6::Core Qt6::Gui Qt6::GuiPrivate Qt6::Qml Qt6::Quick Qt6::QuickPrivate
  Qt6::OpenGL Qt6::Svg Qt6::Network Qt6::Sql Qt6::Multimedia SQLite::SQLite3 PkgConfig::PQ
  nlohmann_json::nlohmann_json OpenSSL::Crypto PkgConfig::Bullet PkgConfig::OpenAL PkgConfig::SndFile
  Recast Detour DetourCrowd tinygltf Boost::headers)

add_library(pt_asset_libraries INTERFACE)
target_link_libraries(pt_asset_libraries INTERFACE
  Qt6::Core Qt6::Gui Qt6::Svg nlohmann_json::nlohmann_json OpenSSL::Crypto PkgConfig::SndFile
  tinygltf meshoptimizer)
