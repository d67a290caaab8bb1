# Frames, range bands, tick marks and tick labels.
dv_test(test_model_elements_b SOURCES frames_test.cpp range_bands_test.cpp tick_marks_test.cpp tick_labels_test.cpp degenerate_layer_test.cpp LIBS dv_model)
