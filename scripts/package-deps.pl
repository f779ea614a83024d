#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# The package names of the source package's dependency lists, one a line, read with dpkg's own
# parsers (build profiles and architectures weighed, versions and substitution variables left out):
#   package-deps.pl build [PROFILE,...] [ARCH]   debian/control's Build-Depends for those profiles
#                                                (none: the default ones) and architecture
#   package-deps.pl binary FIELD...              the binary package's fields (Depends, Recommends)
#   package-deps.pl tests                        what debian/tests/control's tests depend on
use strict;
use warnings;
use Dpkg::Control::Info;
use Dpkg::Control::HashCore;
use Dpkg::Deps;

my ($what, @arguments) = @ARGV;
die "usage: package-deps.pl build [PROFILES] [ARCH] | binary FIELD... | tests\n" unless defined $what;
my $info = Dpkg::Control::Info->new('debian/control');

sub names {
  my ($text, %options) = @_;
  $text =~ s/\$\{[^}]*\}//g;             # substitution variables
  $text =~ s/(^|,)\s*\@\s*(?=,|$)/$1/g;  # "@": the package itself
  my $deps = deps_parse($text, reduce_restrictions => 1, %options) or die "cannot parse: $text\n";
  my %seen;
  # The first of each set of alternatives.
  for my $dep ($deps->get_deps()) {
    my $first = $dep->isa('Dpkg::Deps::Simple') ? $dep : ($dep->get_deps())[0];
    print "$first->{package}\n" unless $seen{$first->{package}}++;
  }
}

if ($what eq 'build') {
  my ($profiles, $arch) = @arguments;
  my @profiles = defined $profiles && $profiles ne '' ? split(/,/, $profiles) : ();
  my %options = (build_dep => 1, build_profiles => \@profiles);
  $options{host_arch} = $arch if defined $arch;
  names($info->get_source()->{'Build-Depends'}, %options);
} elsif ($what eq 'binary') {
  my $package = ($info->get_packages())[0];
  names(join(', ', grep { defined } map { $package->{$_} } @arguments));
} elsif ($what eq 'tests') {
  my @depends;
  open(my $file, '<', 'debian/tests/control') or die "debian/tests/control: $!\n";
  while (1) {
    my $stanza = Dpkg::Control::HashCore->new();
    last unless $stanza->parse($file, 'debian/tests/control');
    push @depends, $stanza->{'Depends'} if defined $stanza->{'Depends'};
  }
  names(join(', ', @depends));
} else {
  die "package-deps.pl: unknown list '$what'\n";
}
