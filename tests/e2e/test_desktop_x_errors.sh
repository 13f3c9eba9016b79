# Requests the X server refuses are counted and the program goes on: a
# property on a window that is gone, and one longer than any request.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
counted=$("$E2E_TEST_BIN/x_error_driver" 2>"$E2E_DIR/driver.err") || e2e_fail "the driver ended with $?: $(cat "$E2E_DIR/driver.err")"
e2e_check_eq "refused requests counted" 2 "$counted"
