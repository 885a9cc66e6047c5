if(WIN32)
    add_cobol_program(round_trip examples/round_trip.cob)
    add_dependencies(test_examples customer orders round_trip)
endif()
