include(CMakeFindDependencyMacro)
find_dependency(catalogue 1.0)
include("${CMAKE_CURRENT_LIST_DIR}/embedder-targets.cmake")
