<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Bienvenue</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Bienvenue dans korvane</h1>
<p class="lead">Voyez votre voiture transformée avant de rien acheter. Tout se fait en quelques clics :</p>
<ol class="steps"><li><b>Ouvrez une photo</b><span>votre voiture vue de profil, les deux roues visibles</span></li><li><b>Détectez les roues</b><span>korvane trouve les deux roues tout seul</span></li><li><b>Vérifiez les cercles</b><span>ajustez-les si besoin, puis indiquez la taille des jantes</span></li><li><b>Personnalisez</b><span>jantes, freins, rabaissement, autocollants, trappe, antenne</span></li><li><b>Comparez et enregistrez</b><span>avant / après, sépia, puis sauvegarde en BMP, PNG ou JPEG</span></li></ol>
<div class="actions"><a class="button primary big wide" href="app:open">Ouvrir une photo</a></div>
<p class="hint">Astuce : Ctrl+O ouvre une photo à tout moment ; vous pouvez aussi déposer le fichier sur la fenêtre.</p>
</body>
</html>
