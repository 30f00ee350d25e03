# The Debian package of the program (cpack -G DEB, as scripts/package.sh runs
# it): what the install rules put under /usr, with its dependencies found by
# dpkg-shlibdeps and Qt's translations recommended.
#
# The maintainer field and the changelog's signature: DEBFULLNAME and DEBEMAIL
# of the environment, as Debian's own tools take them, or the project's team.
if(DEFINED ENV{DEBEMAIL})
  set(ode_maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(ode_maintainer_default "ODE Methods team <team@odemethods.org>")
endif()
set(ODE_PACKAGE_MAINTAINER "${ode_maintainer_default}" CACHE STRING
    "Name <address> of the Debian package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ode-methods)
set(CPACK_PACKAGE_VENDOR "ODE Methods team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerical methods for a first-order ODE, side by side")
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching tool for a course in numerical methods: it solves one first-order
equation y' = f(x, y) with y(x0) = y0 on an interval, for a right-hand side f
typed as a formula, with the Runge-Kutta, Adams, Adams predictor-corrector and
improved Euler methods of the second and third order, with a constant or an
automatic step. Each run is shown as a table and a plot; a comparison puts the
error, the number of evaluations of f and the time of every method side by
side. The arithmetic is the 80-bit extended precision of the x87 unit; the
interface is in Russian, with an English translation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # ode-methods_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ODE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the file dialogs, the standard buttons) in the Russian
# windows: without it they are English, and the program runs all the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
