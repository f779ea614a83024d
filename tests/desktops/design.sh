# SPDX-License-Identifier: MIT
# The window's client area as designed (window/form_design.h), which every desktop must leave it.
readonly designed_client_area=287x313
readonly designed_width=${designed_client_area%x*} designed_height=${designed_client_area#*x}
