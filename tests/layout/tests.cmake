# The folders keep their floors: no hub includes a game area, no include circle the architecture
# document does not name, no manager reached through another folder's `instance`.
add_test(NAME Layout.AreasKeepTheirFloors
         COMMAND bash ${CMAKE_SOURCE_DIR}/tools/check_areas.sh --at-most 3 19 64 ${CMAKE_SOURCE_DIR})
# The check itself, on a small tree with one fault of each kind.
add_test(NAME Layout.TheCheckFindsEachKindOfFault
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/layout/check_areas_test.sh ${CMAKE_SOURCE_DIR}/tools/check_areas.sh)
